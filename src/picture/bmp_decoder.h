#pragma once

#include "picture/bmp_header.h"

#include <cstddef>

#include <wx/image.h>

// Decodes a whole BMP file held in memory into a wxImage, writing the
// image's own buffers: the same pixels, alpha and failures as the toolkit's
// BMP reader, wxBMPHandler::LoadDib and LoadBMPData in
// src/common/imagbmp.cpp of wxWidgets 3.2.2, without its byte-at-a-time
// stream. It follows that reader step for step and trusts the headers as
// it does: call it only on a file whose headers JudgeBmpHeader
// (bmp_structure.h) has not refused. Each pixel it writes and each colour
// it looks up it tests first (the rows of reader_conditions.md from 16 on),
// and refuses the file at the first that would land outside the picture or
// the colour table. What it keeps of the reader:
//
// - the reader's own position in the file: it takes the pixels from where
//   its reads and seeks end, which is not always the pixel offset (the
//   colour table read at 16 bits and more, the masks after a 40-byte
//   header), and fails where a read or a seek would pass the file's end;
// - 16-bit channels shifted left by 8 less the mask's width, not scaled
//   (5 bits of 31 are 248); 32-bit channels the low 8 bits of the masked
//   value shifted down as a signed 32-bit number;
// - alpha only from 32-bit files without bit fields (the reader never sets
//   an alpha mask for bit fields), and none when every alpha byte is 0;
// - RLE's background the colour table's first entry;
// - the empty image when a read runs past the end, but for the last row's
//   padding; logged with the reader's own messages for files it refuses.
//
// The colour table and resolution the reader also hands the image are not
// kept: nothing in the front end reads them.
struct BmpDecoding
{
    wxImage image;      // empty when the reader fails or a row refuses the file
    BmpRefusal refusal; // the row that refused the file, if one did; nothing is logged for it
};

// `header` is ReadBmpHeader's of the file `data` of `size` bytes.
BmpDecoding DecodeBmp(const unsigned char* data, std::size_t size, const BmpHeader& header);
