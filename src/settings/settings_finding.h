#pragma once

#include <vector>

#include <wx/string.h>

struct SettingKey;

// One thing wrong with a settings file, or allowed but rarely meant: what
// it is about, where, and what is wrong with what to write. Made into words
// once, where it is shown (Subject, Sentence), never parsed back.
struct SettingsFinding
{
    enum class Severity
    {
        Error,  // refuses the file
        Warning // allowed, but rarely meant
    };

    Severity severity = Severity::Error;
    // The line to mend, counted from 1; 0 for the whole file, or a value the
    // file did not write.
    int line = 0;
    // The key's row, when the finding is about a key the front end knows.
    const SettingKey* key = nullptr;
    // The section as the file wrote it ("Splash", "Audoi"), or empty when
    // the finding names none.
    wxString section;
    // The key as the file wrote it, with its language ("Title[de]"); in
    // quotes when it stands before any section; empty when the finding is
    // about a section or the whole file.
    wxString name;
    // What is wrong, and what to write: "is empty: write a value, ...".
    wxString problem;

    bool IsError() const { return severity == Severity::Error; }

    // "[Splash] Title[de] is empty: write ...": the section in brackets, the
    // key, the problem.
    wxString Subject() const;
};

// The finding as a line of a report: "frontend.ini line 3: [Splash] Title
// is empty: write ....", the file's path and the line first (the path alone
// when the finding has no line, the subject alone without a file), ended
// with a full stop unless it asks a question.
wxString Sentence(const wxString& path, const SettingsFinding& finding);

// The findings of one severity, in their order.
std::vector<SettingsFinding> OfSeverity(const std::vector<SettingsFinding>& findings,
                                        SettingsFinding::Severity severity);
