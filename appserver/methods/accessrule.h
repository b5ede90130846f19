#pragma once

#include <QList>

// Documents a call may name by number; each belongs to one customer.
enum class Belge {
    SepetSatiri, // a basket line (sepet.sirano)
};

// Who may make a call and which customer it acts for. Every server method is registered with
// one; the dispatcher applies it (Authorise) before the handler runs, so a refused call changes
// nothing. Parameter positions are those of the catalogue row.
class AccessRule
{
public:
    enum class Kind { BeforeSignIn, AnyUser, Customer };

    // Open to a connection that has not signed in: only what the login needs.
    static AccessRule BeforeSignIn() { return AccessRule(Kind::BeforeSignIn); }
    // Any signed-in, active user; the method shows no customer's data.
    static AccessRule AnyUser() { return AccessRule(Kind::AnyUser); }
    // Acts for the customer in FCARINO of the login record at param.
    static AccessRule LoginRecord(int param) { return AccessRule(Kind::Customer).AndLoginRecord(param); }
    // Acts for the customer number at param.
    static AccessRule Customer(int param) { return AccessRule(Kind::Customer).AndCustomer(param); }
    // Acts for the customer the document at param belongs to.
    static AccessRule Document(int param, Belge kind) { return AccessRule(Kind::Customer).AndDocument(param, kind); }

    // Further places that name the customer; all of them must name the same one.
    AccessRule &AndLoginRecord(int param)
    {
        m_loginRecords.append(param);
        return *this;
    }
    AccessRule &AndCustomer(int param)
    {
        m_customers.append(param);
        return *this;
    }
    AccessRule &AndDocument(int param, Belge kind)
    {
        m_documents.append({param, kind});
        return *this;
    }

    struct DocumentParam
    {
        int param = 0;
        Belge kind = Belge::SepetSatiri;
    };

    Kind GetKind() const { return m_kind; }
    const QList<int> &LoginRecords() const { return m_loginRecords; }
    const QList<int> &Customers() const { return m_customers; }
    const QList<DocumentParam> &Documents() const { return m_documents; }

private:
    explicit AccessRule(Kind kind)
        : m_kind(kind)
    {}

    Kind m_kind;
    QList<int> m_loginRecords;
    QList<int> m_customers;
    QList<DocumentParam> m_documents;
};
