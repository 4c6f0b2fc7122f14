#include "picture/bmp_picture.h"

#include "picture/bmp_decoder.h"

namespace
{

PictureHeader Refused(std::string why)
{
    PictureHeader header;
    header.verdict = PictureHeader::Verdict::Refused;
    header.refusal = std::move(why);
    return header;
}

} // namespace

PictureHeader HoldToTheLargestBmp(long long fileSize)
{
    // No picture the check lets through comes in a longer file.
    if (fileSize > MAX_BMP_FILE_SIZE)
        return Refused("the file is " + std::to_string(fileSize) + " bytes, larger than any picture it may hold");
    PictureHeader header;
    header.verdict = PictureHeader::Verdict::Sound;
    return header;
}

PictureHeader ReadBmpFileHeader(const unsigned char* data, std::size_t size, long long fileSize,
                                const PictureBounds&)
{
    const BmpRefusal damage = FindBmpDamage(data, size, static_cast<std::size_t>(fileSize));
    if (damage.Refused())
        return Refused(damage.reason);
    return HoldToTheLargestBmp(fileSize);
}

wxImage DecodeBmpFile(const unsigned char* data, std::size_t size, const PictureBounds&, RleDeltaWalk deltas,
                      std::string& refusal)
{
    // The decoder trusts what the file says, as the toolkit's reader it
    // mirrors does; a damaged file could make it write outside the picture.
    const BmpRefusal damage = FindBmpDamage(data, size, size, deltas);
    if (damage.Refused())
    {
        refusal = damage.reason;
        return wxImage();
    }
    return DecodeBmp(data, size);
}
