/*
 * Words findings for a report and picks them out by severity. Sentence takes its clause from
 * Subject, then adds the place in front and the end mark.
 */
#include "settings/settings_finding.h"

wxString SettingsFinding::Subject() const
{
    wxString subject;
    if (!section.empty())
        subject << "[" << section << "]";
    if (!name.empty())
        subject << (subject.empty() ? "" : " ") << name;
    // With neither section nor key, the problem stands alone, without a leading blank.
    return subject.empty() ? problem : subject + " " + problem;
}

wxString Sentence(const wxString& path, const SettingsFinding& finding)
{
    wxString clause = finding.Subject();
    // A full stop already there is dropped first, so the end added below never doubles it.
    if (clause.EndsWith("."))
        clause.RemoveLast();
    const wxString end = clause.EndsWith("?") ? "" : ".";
    // Without a path, the line number is left out too.
    if (path.empty())
        return clause + end;
    wxString where = path;
    if (finding.line > 0)
        where << " line " << finding.line;
    return where + ": " + clause + end;
}

std::vector<SettingsFinding> OfSeverity(const std::vector<SettingsFinding>& findings,
                                        SettingsFinding::Severity severity)
{
    std::vector<SettingsFinding> chosen;
    for (const SettingsFinding& finding : findings)
    {
        if (finding.severity == severity)
            chosen.push_back(finding);
    }
    return chosen;
}
