#!/usr/bin/env python3
"""Turns a description of printer fonts into the .pfm entries of a model archive.

Usage: font_metrics.py DESCRIPTION FOLDER

docs/models.md lists the keys, and src/fonts/metrics/PfmResource.h gives the layout.
"""

import configparser
import pathlib
import struct
import sys

HEADER = struct.Struct("<7H3BHB2HB2H4BH4Ix")
EXTENSION = struct.Struct("<HI16xI")
EXTENDED_METRICS = struct.Struct("<9h34x")
DRIVER_INFO = struct.Struct("<h2xH14x2IH14xH")
COMMAND = struct.Struct("<4xH")

CODE_PAGE = "cp1252"
FIRST_CHAR, LAST_CHAR, DEFAULT_CHAR = 0x20, 0xFF, ord("?")
SCALABLE, DEVICE_FONT, VARIABLE_PITCH = 0x01, 0x80, 0x01
NORMAL_WEIGHT = 400
NO_COMMAND = 0xFFFFFFFF
FAMILIES = {"roman": 0x10, "swiss": 0x20, "modern": 0x30}
CAPABILITIES = {"italic": 0x1, "bold": 0x8}
FLAGS = {"expanded": 0x100, "condensed": 0x200}
CHARACTER_NAMES = {"space": " ", "nbsp": "\N{NO-BREAK SPACE}"}


def read_widths(font):
    """One width for each character, or none for a font of fixed pitch."""
    if "widths" not in font:
        return []
    widths = [font.getint("width")] * (LAST_CHAR - FIRST_CHAR + 1)
    for line in font["widths"].strip().splitlines():
        width, *names = line.split()
        for name in names:
            (byte,) = CHARACTER_NAMES.get(name, name).encode(CODE_PAGE)
            widths[byte - FIRST_CHAR] = int(width)
    return widths


def em_height(font):
    return font.getint("height") - font.getint("leading", 0)


def points(font):
    if font.getboolean("scalable", False):
        return 12
    return round(em_height(font) * 72 / font.getint("resolution"))


def pack_header(font, widths, face_offset):
    width, resolution = font.getint("width"), font.getint("resolution")
    kind = DEVICE_FONT | (SCALABLE if font.getboolean("scalable", False) else 0)
    pitch_and_family = FAMILIES[font["family"]] | (VARIABLE_PITCH if widths else 0)
    return HEADER.pack(
        kind, points(font), resolution, resolution,
        font.getint("ascent"), font.getint("leading", 0), 0,
        0, 0, 0, NORMAL_WEIGHT, 0,  # upright, plain, Western
        0 if widths else width, font.getint("height"), pitch_and_family,
        width, max(widths, default=width),
        FIRST_CHAR, LAST_CHAR, DEFAULT_CHAR - FIRST_CHAR, 0,
        0, 0, face_offset, 0, 0)


def pack_extended_metrics(font):
    em, ascent = em_height(font), font.getint("ascent")
    return EXTENDED_METRICS.pack(
        EXTENDED_METRICS.size, points(font) * 20, 0, em, 0, 0, em,
        font.getint("cap-height", ascent), font.getint("x-height", ascent * 2 // 3))


def pack_driver_info(font, command_offset, screen_fonts_offset):
    capabilities, flags = 0, font.getint("magnifications", 0)
    for variant in font.get("derive", "").split():
        if variant in CAPABILITIES:
            capabilities |= CAPABILITIES[variant]
        else:
            flags |= FLAGS[variant]
    return DRIVER_INFO.pack(
        DRIVER_INFO.size, capabilities, command_offset, NO_COMMAND, flags, screen_fonts_offset)


def pack_font(font):
    widths = read_widths(font)
    width_table = struct.pack(f"<{len(widths)}H2x", *widths) if widths else b""
    select = font["select"].encode("ascii")
    command = COMMAND.pack(len(select)) + select
    face = font["face"].encode(CODE_PAGE) + b"\0"
    screen_fonts = font.get("screen-fonts", "").encode(CODE_PAGE) + b"\0"

    metrics_offset = HEADER.size + len(width_table) + EXTENSION.size
    info_offset = metrics_offset + EXTENDED_METRICS.size
    command_offset = info_offset + DRIVER_INFO.size
    face_offset = command_offset + len(command)
    return b"".join([
        pack_header(font, widths, face_offset),
        width_table,
        EXTENSION.pack(EXTENSION.size, metrics_offset, info_offset),
        pack_extended_metrics(font),
        pack_driver_info(font, command_offset, face_offset + len(face)),
        command,
        face,
        screen_fonts,
    ])


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__)
    description, folder = map(pathlib.Path, arguments)
    fonts = configparser.ConfigParser(interpolation=None)
    fonts.read_string(description.read_text(encoding="utf-8"), source=str(description))
    folder.mkdir(parents=True, exist_ok=True)
    for name in fonts.sections():
        try:
            (folder / f"{name}.pfm").write_bytes(pack_font(fonts[name]))
        except (KeyError, TypeError, ValueError, struct.error) as error:
            sys.exit(f"{description}: [{name}] has a missing or bad value: {error!r}")


if __name__ == "__main__":
    main(sys.argv[1:])
