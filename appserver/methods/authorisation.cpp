/*
 * Decides whether the signed-in user of a connection may make a call, and for which customer.
 * Authorise first settles the rule kinds that need no customer. It then gathers every customer
 * number the call names, from login records, plain customer parameters and documents whose owner
 * is looked up in the database, and requires them all to agree. Last, it asks MayActFor whether
 * this user may act for that customer. CheckAgainstCatalogue runs at registration, so the
 * parameter positions Authorise reads hold values of the kind it converts them to.
 */
#include "appserver/methods/authorisation.h"

#include "appserver/db/query.h"
#include "platform/wire/values.h"
#include "protocol/catalogue.h"
#include "protocol/recordjson.h"
#include "protocol/tsonucbilgisi.h"

#include <optional>

namespace authorisation {
namespace {

const QString NotSignedIn = QStringLiteral("Bu işlem için önce kullanıcı adı ve şifre ile giriş yapılmalıdır.");
const QString Inactive = QStringLiteral("Kullanıcı hesabı etkin değil.");
const QString CustomerRefused = QStringLiteral("Bu cari hesapta işlem yetkiniz yok.");
const QString DocumentRefused = QStringLiteral("Kayıt bulunamadı ya da bu kayıt için yetkiniz yok.");

// The customer a document belongs to, by its kind.
const char *OwnerQuery(Belge kind)
{
    // Each document kind maps to a query that takes the document number and returns the carino
    // that owns it; Authorise runs the text through Scalar.
    switch (kind) {
    case Belge::SepetSatiri:
        return "SELECT carino FROM sepet WHERE sirano = ?";
    }
    return nullptr;
}

// Every place that names a customer must name the same one.
void Agree(std::optional<int> &customer, int named, const QString &refusal)
{
    // The first source sets the customer and each later one must match it. Example: a login record
    // with FCARINO 12 followed by a customer parameter 12 passes; a parameter 15 throws the given
    // refusal.
    if (customer && *customer != named)
        throw AccessDenied(refusal);
    customer = named;
}

} // namespace

int Authorise(const QSqlDatabase &db, const ConnectionIdentity &identity, const AccessRule &rule,
              const QJsonArray &params)
{
    // Returns before the identity is looked at, so these methods answer connections that have not
    // signed in.
    if (rule.GetKind() == AccessRule::Kind::BeforeSignIn)
        return 0;
    if (!identity.user)
        throw AccessDenied(NotSignedIn);
    const Caller &caller = *identity.user;
    if (!caller.aktif)
        throw AccessDenied(Inactive);
    // Only the active check applies here; 0 means the call acts for no customer.
    if (rule.GetKind() == AccessRule::Kind::AnyUser)
        return 0;

    std::optional<int> customer;
    for (int param : rule.LoginRecords())
        Agree(customer, RecordFromJson<TSonucBilgisi>(params.at(param)).FCARINO, CustomerRefused);
    for (int param : rule.Customers())
        Agree(customer, wire::ToInt32(params.at(param)), CustomerRefused);
    for (const AccessRule::DocumentParam &document : rule.Documents()) {
        const QVariant owner =
            Scalar(db, QString::fromLatin1(OwnerQuery(document.kind)), {wire::ToInt32(params.at(document.param))});
        // No owner row means the document number does not exist; it is refused with the same text
        // as another customer's document.
        if (!owner.isValid())
            throw AccessDenied(DocumentRefused);
        Agree(customer, owner.toInt(), DocumentRefused);
    }
    // A rule that names the customer by documents only answers alike for a missing document
    // and for another customer's, so numbers cannot be probed.
    const bool byDocumentOnly = rule.LoginRecords().isEmpty() && rule.Customers().isEmpty();
    // Runs only after every source has agreed, so the user's rights are tested against the one
    // customer they all name.
    if (!MayActFor(db, caller, customer.value()))
        throw AccessDenied(byDocumentOnly ? DocumentRefused : CustomerRefused);
    return *customer;
}

bool MayActFor(const QSqlDatabase &db, const Caller &caller, int carino)
{
    // An inactive user is refused whatever its type, before any query runs.
    if (!caller.aktif)
        return false;
    // Every case that can succeed also requires the cariler row to have aktif = 1, so an inactive
    // or unknown carino fails for each type.
    switch (caller.musteriTipi) {
    case 1:
        // Type 1 reaches only customers whose saticino is the caller's own.
        return Scalar(db, "SELECT 1 FROM cariler WHERE carino = ? AND aktif = 1 AND saticino = ?",
                      {carino, caller.saticino})
            .isValid();
    case 2:
        return Scalar(db, "SELECT 1 FROM cariler WHERE carino = ? AND aktif = 1", {carino}).isValid();
    case 3:
    case 4:
        // The number comparison comes first, so another customer's number is refused without a
        // query.
        return caller.carino == carino &&
               Scalar(db, "SELECT 1 FROM cariler WHERE carino = ? AND aktif = 1", {carino}).isValid();
    // Any other type, 0 included, is refused.
    default:
        return false;
    }
}

void CheckAgainstCatalogue(const QString &method, const AccessRule &rule)
{
    const catalogue::Method *entry = catalogue::Find(method);
    if (!entry)
        throw std::logic_error(("no catalogue row for " + method).toStdString());
    auto expect = [&](int param, catalogue::Kind kind, const char *what) {
        // A position passes only if it lies inside the catalogue row, is an input parameter and
        // has the expected kind; otherwise registration fails with a message naming the method and
        // the position.
        if (param < 0 || param >= entry->params.size() || entry->params[param].out || entry->params[param].kind != kind)
            throw std::logic_error(QStringLiteral("%1: parameter %2 is not %3")
                                       .arg(method)
                                       .arg(param)
                                       .arg(QLatin1String(what))
                                       .toStdString());
    };
    // A customer rule with no source would leave Authorise with no customer to check.
    if (rule.GetKind() == AccessRule::Kind::Customer && rule.LoginRecords().isEmpty() && rule.Customers().isEmpty() &&
        rule.Documents().isEmpty())
        throw std::logic_error((method + ": a customer rule must name where the customer comes from").toStdString());
    for (int param : rule.LoginRecords()) {
        expect(param, catalogue::Kind::Object, "a login record");
        // Authorise reads FCARINO from this parameter as a TSonucBilgisi, so the catalogue row
        // must declare that record.
        if (entry->params[param].record != QLatin1String("TSonucBilgisi"))
            throw std::logic_error((method + ": the login record must be a TSonucBilgisi").toStdString());
    }
    for (int param : rule.Customers())
        expect(param, catalogue::Kind::Int32, "a customer number");
    for (const AccessRule::DocumentParam &document : rule.Documents())
        expect(document.param, catalogue::Kind::Int32, "a document number");
}

} // namespace authorisation
