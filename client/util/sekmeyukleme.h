#pragma once

#include <QPointer>

#include <functional>

class GridView;
class QWidget;
class TGifResim;

// The tab-load pattern: while a worker loads, the tab's busy animation plays and its grid is
// disabled and detached from its table; the completion binds it again, restores the controls
// and reports a failed load once. One load per tab at a time. Owned by the window it serves
// (a member), so it lives as long as the completions that refer to it.
class SekmeYukleme
{
public:
    // Work runs on a worker and returns false on failure; it must not touch widgets or the
    // grid's table. Apply runs on the user-interface thread before the grid is bound again,
    // with the work's outcome; that is where the loaded rows go into the table.
    // Bitince runs last, once the controls are restored and a failure has been reported.
    using Is = std::function<bool()>;
    using Uygula = std::function<void(bool basarili)>;
    using Bitince = std::function<void()>;

    SekmeYukleme(QWidget *sahip, GridView *grid, TGifResim *animasyon = nullptr);

    void SetAnimasyon(TGifResim *animasyon) { m_animasyon = animasyon; }
    // Keep the grid enabled while loading (the stock search does).
    void GridAcikKalsin(bool acik) { m_gridAcikKalsin = acik; }

    // Starts a load; false (and nothing started) while the previous one still runs.
    bool Baslat(Is is, Uygula uygula, Bitince bitince = {});
    bool Calisiyor() const { return m_calisiyor; }

private:
    void Bitir(bool basarili, const Uygula &uygula, const Bitince &bitince);

    QPointer<QWidget> m_sahip;
    QPointer<GridView> m_grid;
    QPointer<TGifResim> m_animasyon;
    bool m_gridAcikKalsin = false;
    bool m_calisiyor = false;
};
