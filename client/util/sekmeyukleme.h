#pragma once

#include <QPointer>

#include <functional>

class GridView;
class QWidget;
class TGifResim;

// The tab-load pattern: while a worker loads, the tab's busy animation plays and its grid is
// disabled and detached from its table; the completion binds it again, restores the controls
// and reports a failed load once. One load per tab at a time.
class SekmeYukleme
{
public:
    // Work runs on a worker and returns false on failure; it must not touch widgets or the
    // grid's table. Apply runs on the user-interface thread before the grid is bound again,
    // with the work's outcome; that is where the loaded rows go into the table.
    using Is = std::function<bool()>;
    using Uygula = std::function<void(bool basarili)>;

    SekmeYukleme(QWidget *sahip, GridView *grid, TGifResim *animasyon);

    // Keep the grid enabled while loading (the stock search does).
    void GridAcikKalsin(bool acik) { m_gridAcikKalsin = acik; }

    // Starts a load; false (and nothing started) while the previous one still runs.
    bool Baslat(Is is, Uygula uygula);
    bool Calisiyor() const { return m_calisiyor; }

private:
    void Bitir(bool basarili, const Uygula &uygula);

    QPointer<QWidget> m_sahip;
    QPointer<GridView> m_grid;
    QPointer<TGifResim> m_animasyon;
    bool m_gridAcikKalsin = false;
    bool m_calisiyor = false;
};
