#pragma once

#include <QString>

#include <array>
#include <optional>

// The states an order moves through, as stored in siparisler.durum and shown to customers. The
// numbers are the lists the salesperson's customer selection asks for (CariSepetVer n = 2 to 7).
enum class OrderState
{
    Received = 2,
    Approved = 3,
    Seen = 4,
    PartlyPrepared = 5,
    Prepared = 6,
    Shipped = 7,
    Closed = 8,
};

inline constexpr std::array AllOrderStates{OrderState::Received, OrderState::Approved,       OrderState::Seen,
                                           OrderState::PartlyPrepared, OrderState::Prepared, OrderState::Shipped,
                                           OrderState::Closed};

inline QString OrderStateText(OrderState state)
{
    switch (state) {
    case OrderState::Received:
        return QStringLiteral("Alındı");
    case OrderState::Approved:
        return QStringLiteral("Onaylandı");
    case OrderState::Seen:
        return QStringLiteral("Görüldü");
    case OrderState::PartlyPrepared:
        return QStringLiteral("Parçalı Hazırlandı");
    case OrderState::Prepared:
        return QStringLiteral("Hazırlandı");
    case OrderState::Shipped:
        return QStringLiteral("Sevk Edildi");
    case OrderState::Closed:
        return QStringLiteral("Kapandı");
    }
    return {};
}

inline std::optional<OrderState> OrderStateFromText(const QString &text)
{
    for (OrderState state : AllOrderStates)
        if (OrderStateText(state) == text)
            return state;
    return std::nullopt;
}
