#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program file's resources, read back from the .exe as Explorer reads
them:

- the version resource (Properties, Details): its copyright line is LICENSE's,
  Czech letters included, with the licence's name, and its description and
  product name are the game's name;
- the icon of the file: images from 16 up to 256 pixels, each with alpha
  (32-bit, or PNG with an alpha channel), so that large views and high
  densities need not scale a small one up.

    resources.py GAME.exe LICENSE          # checks; prints what it read
"""
import struct
import sys

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
ICON_SIZES = {16, 32, 48, 256}  # at least these


def sections(image):
    """(PE32+ data directories, [(virtual address, size, file offset)])."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        sys.exit("not a PE file")
    count, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    table = optional + optional_size
    found = []
    for i in range(count):
        virtual_size, address, raw_size, raw_offset = struct.unpack_from("<8xIIII", image, table + 40 * i)
        found.append((address, max(virtual_size, raw_size), raw_offset))
    return directories, found


def file_offset(rva, section_list):
    for address, size, raw_offset in section_list:
        if address <= rva < address + size:
            return rva - address + raw_offset
    sys.exit(f"address {rva:#x} lies in no section")


def resources(image, wanted_type):
    """{resource id: raw data} of one type in the resource section, every language."""
    directories, section_list = sections(image)
    rva, size = struct.unpack_from("<II", image, directories + 8 * 2)  # the resource directory
    if not size:
        sys.exit("the program has no resources")
    base = file_offset(rva, section_list)

    def entries(offset):
        named, numbered = struct.unpack_from("<12xHH", image, base + offset)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", image, base + offset + 16 + 8 * i)
            yield name, target

    found = {}
    for type_id, type_dir in entries(0):
        if type_id != wanted_type:
            continue
        for name, name_dir in entries(type_dir & 0x7FFFFFFF):
            for _, data in entries(name_dir & 0x7FFFFFFF):
                data_rva, data_size = struct.unpack_from("<II", image, base + data)
                start = file_offset(data_rva, section_list)
                found.setdefault(name, []).append(image[start:start + data_size])
    return found


def align(offset):
    return (offset + 3) & ~3


def node(block, offset):
    """One node of the version tree: (key, value, children, end)."""
    length, value_length, kind = struct.unpack_from("<HHH", block, offset)
    end = offset + length
    key_start = offset + 6
    key_end = key_start
    while block[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = block[key_start:key_end].decode("utf-16-le")
    value_start = align(key_end + 2)
    if kind == 1:  # text, its length in characters
        value = block[value_start:value_start + 2 * value_length].decode("utf-16-le").rstrip("\0")
        children_start = align(value_start + 2 * value_length)
    else:
        value = block[value_start:value_start + value_length]
        children_start = align(value_start + value_length)
    children = []
    child = children_start
    while child < end:
        children.append(node(block, child))
        child = align(children[-1][3])
    return key, value, children, end


def strings(block):
    """{string table: {name: text}} of a VS_VERSIONINFO block."""
    key, _, children, _ = node(block, 0)
    if key != "VS_VERSION_INFO":
        sys.exit(f"a version resource named {key!r}")
    tables = {}
    for child_key, _, tables_of_child, _ in children:
        if child_key != "StringFileInfo":
            continue
        for table_key, _, values, _ in tables_of_child:
            tables[table_key] = {name: text for name, text, _, _ in values}
    return tables


def icon_images(image):
    """[(size, what, has alpha)] of the program's first icon group, as Explorer takes it."""
    groups = resources(image, RT_GROUP_ICON)
    if not groups:
        sys.exit("FAIL: the program has no icon")
    group = groups[min(groups)][0]  # Explorer shows the first group
    icons = resources(image, RT_ICON)
    found = []
    for i in range(struct.unpack_from("<HHH", group, 0)[2]):
        width, height, _, _, _, bits, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        data = icons[icon_id][0]
        if data.startswith(b"\x89PNG\r\n\x1a\n"):
            size = struct.unpack_from(">I", data, 16)[0]
            colour_type = data[25]  # 4 and 6 are grey and colour with alpha
            found.append((size, "PNG", colour_type in (4, 6)))
        else:
            size, bits = struct.unpack_from("<i", data, 4)[0], struct.unpack_from("<H", data, 14)[0]
            found.append((size, f"{bits}-bit", bits == 32))
        if (width or 256) != size or (height or 256) != size:
            found[-1] = (size, found[-1][1] + f", listed as {width or 256}x{height or 256}", False)
    return found


def main():
    exe, license_path = sys.argv[1:3]
    with open(exe, "rb") as f:
        image = f.read()
    with open(license_path, encoding="utf-8") as f:
        copyright_line = next(line.strip() for line in f if line.startswith("Copyright "))
    expected = {
        "LegalCopyright": f"{copyright_line}, MIT License",
        "FileDescription": "Silvestrovská hra",
        "ProductName": "Silvestrovská hra",
    }

    blocks = [block for blocks in resources(image, RT_VERSION).values() for block in blocks]
    if len(blocks) != 1:
        sys.exit(f"FAIL: {len(blocks)} version resources, not one")
    tables = strings(blocks[0])
    if not tables:
        sys.exit("FAIL: the version resource has no strings")
    failures = 0
    for table, values in tables.items():
        for name, text in values.items():
            print(f"{table} {name}: {text}")
        for name, text in expected.items():
            if values.get(name) != text:
                print(f"FAIL: {table} {name} is {values.get(name)!r}, not {text!r}", file=sys.stderr)
                failures += 1

    images = icon_images(image)
    for size, what, alpha in images:
        print(f"icon: {size}x{size} {what}{'' if alpha else ', NO ALPHA'}")
        if not alpha:
            print(f"FAIL: the icon's {size} pixel image has no alpha", file=sys.stderr)
            failures += 1
    missing = ICON_SIZES - {size for size, _, _ in images}
    if missing:
        print(f"FAIL: the icon has no image of {sorted(missing)} pixels", file=sys.stderr)
        failures += 1
    if failures:
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
