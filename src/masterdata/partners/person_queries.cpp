#include "masterdata/partners/person_queries.h"

#include "core/sql/sql.h"

namespace {

struct Link {
    TId PersonId = 0;
    QString Name;
};

} // namespace

QHash<TId, QStringList> LoadAffiliations()
{
    QHash<TId, QStringList> affiliations;
    const auto add = [&](const QString& label, const std::vector<Link>& links) {
        for (const Link& link : links)
            affiliations[link.PersonId] << label + link.Name;
    };
    add("Pracownik: ", SelectAll<Link>("select PersonId,Code from employer where PersonId<>0 order by Code"));
    add("Użytkownik: ", SelectAll<Link>("select PersonId,Name from user where PersonId<>0 order by Name"));
    return affiliations;
}
