/*
 * Creates, measures and places the splash window's three controls, and finds and presses them for
 * the keyboard. AddSplashControls comes first; LayOutSplashControls then turns best sizes into
 * device-independent widths for LayOutControls, and PlaceSplashControls takes the resulting layout
 * back to the frame's pixels. LayoutMeasurer sends other labels through the same measuring on a
 * hidden frame, but hands the outcome to DescribeLayout instead of placing anything.
 */
#include "splash/splash_controls.h"

#include "common/frontend_constants.h"

#include <wx/frame.h>

namespace
{

void PlaceAtBestSize(wxWindow* control, const wxPoint& position)
{
    control->SetSize(wxRect(position, control->GetBestSize()));
}

} // namespace

namespace
{

// Compares text with a default-constructed Settings, so a label set to the very same words as the
// compiled-in one does not count as the mod's own.
OwnLabels OwnLabelsOf(const Settings& settings)
{
    const Settings compiledIn;
    return {settings.webPageButtonLabel != compiledIn.webPageButtonLabel,
            settings.checkBoxLabel != compiledIn.checkBoxLabel};
}

} // namespace

std::vector<wxWindow*> InTabOrder(const SplashControls& controls)
{
    return {controls.exitButton, controls.webPageButton, controls.checkBox};
}

wxWindow* ControlWithAccessKey(const SplashControls& controls, wxUniChar key)
{
    for (wxWindow* control : InTabOrder(controls))
    {
        const wxString label = control->GetLabel();
        const int index = wxControl::FindAccelIndex(label);
        // The index is that of the '&' itself, so the key is the character after it: in "E&xit"
        // the index is 1 and the key 'x'. If two labels share a key, the first in tab order wins.
        if (index != wxNOT_FOUND && wxString(label[index + 1]).CmpNoCase(wxString(key)) == 0)
            return control;
    }
    return nullptr;
}

void PressControl(wxWindow* control)
{
    auto* checkBox = dynamic_cast<wxCheckBox*>(control);
    if (checkBox != nullptr)
        checkBox->SetValue(!checkBox->GetValue());
    // SetValue sends no event of its own, so one is built by hand, after the toggle, to carry the
    // new state that the frame's check box handler reads with GetInt.
    wxCommandEvent press(checkBox != nullptr ? wxEVT_CHECKBOX : wxEVT_BUTTON, control->GetId());
    press.SetInt(checkBox != nullptr && checkBox->GetValue() ? 1 : 0);
    press.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(press);
}

SplashControls AddSplashControls(wxWindow* frame, const Settings& settings)
{
    // The controls are the frame's own children; they take the width their
    // labels need, and only then is it known whether one must move.
    SplashControls controls;
    controls.exitButton = new wxButton(frame, ID_EXIT_BUTTON, settings.exitButtonLabel);
    controls.webPageButton = new wxButton(frame, ID_WEB_PAGE_BUTTON, settings.webPageButtonLabel);
    controls.checkBox = new wxCheckBox(frame, ID_CHECK_BOX, settings.checkBoxLabel);
    controls.own = OwnLabelsOf(settings);
    return controls;
}

MeasuredLayout LayOutSplashControls(const SplashControls& controls, int pictureWidth)
{
    const wxWindow* frame = controls.exitButton->GetParent();
    MeasuredLayout measured;
    // Best sizes are in the frame's pixels while the layout constants are not: at a scale of 150%,
    // 180 pixels count as 120.
    measured.widths = {frame->ToDIP(controls.exitButton->GetBestSize().x),
                       frame->ToDIP(controls.webPageButton->GetBestSize().x),
                       frame->ToDIP(controls.checkBox->GetBestSize().x)};
    measured.layout = LayOutControls(measured.widths, pictureWidth, controls.own);
    return measured;
}

void PlaceSplashControls(const SplashControls& controls, const ControlLayout& layout, int bandTop)
{
    const wxWindow* frame = controls.exitButton->GetParent();
    // Only the offset is converted, as bandTop is already in pixels.
    const int buttonRow = bandTop + frame->FromDIP(BUTTON_ROW_Y);
    PlaceAtBestSize(controls.exitButton, wxPoint(frame->FromDIP(layout.exitButtonX), buttonRow));
    PlaceAtBestSize(controls.webPageButton, wxPoint(frame->FromDIP(layout.webPageButtonX), buttonRow));
    PlaceAtBestSize(controls.checkBox,
                    wxPoint(frame->FromDIP(layout.checkBoxX), bandTop + frame->FromDIP(CHECK_BOX_ROW_Y)));
}

LayoutMeasurer::LayoutMeasurer()
    : m_hidden(new wxFrame(nullptr, wxID_ANY, wxString())), m_controls(AddSplashControls(m_hidden, Settings()))
{
}

LayoutMeasurer::~LayoutMeasurer()
{
    // Top-level windows are destroyed through Destroy rather than delete; the controls go with
    // their parent.
    m_hidden->Destroy();
}

std::vector<LayoutFinding> LayoutMeasurer::Describe(const Settings& settings, int pictureWidth)
{
    // A new label drops the control's best size for its old one.
    m_controls.exitButton->SetLabel(settings.exitButtonLabel);
    m_controls.webPageButton->SetLabel(settings.webPageButtonLabel);
    m_controls.checkBox->SetLabel(settings.checkBoxLabel);
    // Must follow the labels, or the previous set's flags would decide whether the window widens.
    m_controls.own = OwnLabelsOf(settings);
    const MeasuredLayout measured = LayOutSplashControls(m_controls, pictureWidth);
    return DescribeLayout(measured.layout, measured.widths);
}
