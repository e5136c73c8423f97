#!/usr/bin/env python3
"""Writes the hostile files of crashers/: each declares more than it holds or points outside
itself, and every decoder must refuse it with an error (never a crash, a hang or a huge
allocation). Run again only to add a file; the test reads the folder as it is."""
import os
import struct
import zlib

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "crashers")


def put(name, data):
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)


def pcx(width, height, bits, planes, bpl, rle, body):
    header = struct.pack("<BBBBHHHHHH", 0x0A, 5, 1 if rle else 0, bits, 0, 0, width - 1, height - 1, 72, 72)
    header += bytes(48) + bytes([0, planes]) + struct.pack("<HH", bpl, 1) + bytes(58)
    return header + body


def tga(kind, depth, width, height, map_first=0, map_len=0, map_bits=0, descriptor=0x20):
    return struct.pack("<BBBHHBHHHHBB", 0, 1 if map_len else 0, kind, map_first, map_len, map_bits,
                       0, 0, width, height, depth, descriptor)


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


put("pcx_huge_size.pcx", pcx(65535, 65535, 8, 3, 65535, True, b"\xC1\x00" * 8))
put("pcx_rle_past_end.pcx", pcx(64, 64, 8, 1, 64, True, b"\xFF\x01" * 60 + b"\xC5"))
put("pcx_line_too_short.pcx", pcx(200, 2, 8, 1, 4, False, bytes(400)))
put("tga_huge_size.tga", tga(10, 24, 65535, 65535) + b"\xFF\x00\x00\x00" * 4)
put("tga_index_out_of_range.tga", tga(1, 8, 2, 2, 0, 2, 24) + bytes(6) + bytes([0, 1, 5, 1]))
put("tga_rle_past_end.tga", tga(10, 24, 16, 16) + b"\xFF\x10\x20\x30" + b"\x85\x01\x02")
put("tga_map_beyond_file.tga", tga(1, 8, 4, 4, 0, 60000, 32) + bytes(16))
put("gif_huge_screen.gif", b"GIF89a" + struct.pack("<HHBBB", 65535, 65535, 0x80, 0, 0) + bytes(6) + b";")
put("gif_no_frame.gif", b"GIF89a" + struct.pack("<HHBBB", 4, 4, 0x80, 0, 0) + bytes(6) + b";")
ihdr = struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0)
put("png_huge_size.png", b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) +
    png_chunk(b"IDAT", zlib.compress(bytes(100))) + png_chunk(b"IEND", b""))
small = struct.pack(">IIBBBBB", 4, 4, 8, 3, 0, 0, 0)
put("png_palette_missing.png", b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", small) +
    png_chunk(b"IDAT", zlib.compress(bytes(20))) + png_chunk(b"IEND", b""))
put("bmp_huge_size.bmp", b"BM" + struct.pack("<IIIIiiHHIIiiII", 70, 0, 54, 40, 1000000, 1000000, 1, 24,
                                             0, 0, 0, 0, 0, 0) + bytes(16))
put("bmp_rle8_past_end.bmp", b"BM" + struct.pack("<IIIIiiHHIIiiII", 0, 0, 54 + 8, 40, 8, 8, 1, 8, 1, 0,
                                                 0, 0, 2, 0) + bytes(8) + b"\x00\x40\x01\x02")
put("jpeg_only_markers.jpg", b"\xFF\xD8\xFF\xDB\x00\x43\x00" + bytes(64) + b"\xFF\xD9")
put("tiff_huge_size.tif", b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", 3) +
    struct.pack("<HHII", 256, 4, 1, 1000000) + struct.pack("<HHII", 257, 4, 1, 1000000) +
    struct.pack("<HHII", 273, 4, 1, 8) + struct.pack("<I", 0))
put("tiff_strip_outside.tif", b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", 6) +
    struct.pack("<HHII", 256, 4, 1, 16) + struct.pack("<HHII", 257, 4, 1, 16) +
    struct.pack("<HHII", 258, 3, 1, 8) + struct.pack("<HHII", 262, 3, 1, 1) +
    struct.pack("<HHII", 273, 4, 1, 999999) + struct.pack("<HHII", 279, 4, 1, 256) + struct.pack("<I", 0))
put("ico_entry_outside.ico", struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 16, 16, 0, 0, 1, 32, 5000, 22))
put("ppm_huge_size.ppm", b"P6 100000 100000 255\n" + bytes(30))
put("ppm_truncated.ppm", b"P6 64 64 255\n" + bytes(30))
placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 32000, 32000, 1, 0)
put("wmf_huge_size.wmf", placeable + struct.pack("<H", 0) + struct.pack("<HHHIHIH", 1, 9, 0x300, 12, 0, 3, 0) +
    struct.pack("<IH", 3, 0))
put("emf_huge_frame.emf", struct.pack("<II4i4iIIIIHHIIIiiii", 1, 88, 0, 0, 10, 10, 0, 0, 2000000000, 2000000000,
                                      0x464D4520, 0x10000, 108, 2, 1, 0, 0, 0, 0, 1920, 1080, 508, 286) +
    struct.pack("<IIIII", 14, 20, 0, 16, 20))

# Memory budget: small files that declare pictures a decoder would need gigabytes for.
# A 16384 x 16384 logical screen (1 GiB at four bytes a pixel) holding a frame of the same size.
put("gif_screen_16384.gif", b"GIF89a" + struct.pack("<HHBBB", 16384, 16384, 0x80, 0, 0) + bytes(3) + b"\xFF" * 3 +
    b"," + struct.pack("<HHHHB", 0, 0, 16384, 16384, 0) + b"\x02\x02\x4C\x01\x00;")
# A 4096 x 4096 screen within every budget, whose frame of 16.7 million pixels has 4 bytes of codes.
put("gif_frame_too_short.gif", b"GIF89a" + struct.pack("<HHBBB", 4096, 4096, 0x80, 0, 0) + bytes(3) + b"\xFF" * 3 +
    b"," + struct.pack("<HHHHB", 0, 0, 4096, 4096, 0) + b"\x02\x04\x84\x8F\xA9\x01\x00;")


def jpeg(sof, width, height, components, ac_table, entropy):
    """A JPEG whose Huffman tables hold one symbol each (code "0"), so that zero bytes decode."""
    dqt = b"\xFF\xDB" + struct.pack(">HB", 67, 0) + bytes([1] * 64)
    frame = b"".join(bytes([i + 1, 0x11, 0]) for i in range(components))
    sof_segment = bytes([0xFF, sof]) + struct.pack(">HBHHB", 8 + 3 * components, 8, height, width, components) + frame
    one_symbol = bytes([1] + [0] * 15) + b"\x00"
    dht = b"\xFF\xC4" + struct.pack(">H", 2 + 18 * (2 if ac_table else 1)) + b"\x00" + one_symbol
    if ac_table:
        dht += b"\x10" + one_symbol
    scan = b"".join(bytes([i + 1, 0]) for i in range(components))
    sos = b"\xFF\xDA" + struct.pack(">HB", 6 + 2 * components, components) + scan + \
        (bytes([0, 63, 0]) if ac_table else bytes([0, 0, 0]))
    return b"\xFF\xD8" + dqt + sof_segment + dht + sos + entropy + b"\xFF\xD9"


put("jpeg_huge_size.jpg", jpeg(0xC0, 65000, 65000, 3, True, bytes(8)))
# A progressive 16384 x 16384 colour JPEG of 527 bytes: its coefficients alone would take 1.5 GiB.
put("jpeg_progressive_16384.jpg", jpeg(0xC2, 16384, 16384, 3, False, bytes(399)))
# A baseline 4096 x 4096 grey JPEG of a few hundred bytes: its 262144 blocks need at least 32 KiB.
put("jpeg_too_short.jpg", jpeg(0xC0, 4096, 4096, 1, True, bytes(300)))
# Lines of 1000 bytes for a picture 2 pixels wide.
put("pcx_line_too_long.pcx", pcx(2, 2, 8, 1, 1000, False, bytes(2000)))
# A GIF of an unknown version ("44a"), which giflib would read: it is no GIF.
put("gif_unknown_version.gif", bytes.fromhex("474946343461090009 00f000000000010000 0821f904010000 01002c000000000900 090000 02088c8fa96bc00fa3 2c003b".replace(" ", "")))
