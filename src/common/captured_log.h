#pragma once

#include <vector>

#include <wx/log.h>
#include <wx/string.h>

// While it lives, takes what the toolkit logs as a warning or an error
// (the settings reader's complaints, the picture loader's refusals), so that
// the caller reports it in its own words instead of the log showing it too.
class CapturedLog : public wxLog
{
public:
    CapturedLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~CapturedLog() override { wxLog::SetActiveTarget(m_previous); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<wxString>& Messages() const { return m_messages; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            m_messages.push_back(message);
    }

private:
    wxLog* m_previous;
    std::vector<wxString> m_messages;
};
