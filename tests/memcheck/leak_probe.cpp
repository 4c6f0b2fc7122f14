// Loses memory it allocated itself, once in a plain way and once the way the
// front end keeps its pictures (a toolkit image): the memcheck scenario's
// proof that its leak check sees such a loss.
#include <wx/image.h>
#include <wx/init.h>

namespace
{

int* LoseAnArray()
{
    return new int[64];
}

wxImage* LoseAnImage()
{
    return new wxImage(8, 8);
}

} // namespace

int main()
{
    wxInitializer toolkit;
    int* array = LoseAnArray();
    array[0] = 1;
    wxImage* image = LoseAnImage();
    array = nullptr;
    image = nullptr;
    return array == nullptr && image == nullptr ? 0 : 1;
}
