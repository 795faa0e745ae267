#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program file's version resource, read back from the .exe as Explorer
reads it (Properties, Details): its copyright line is LICENSE's, Czech letters
included, with the licence's name, and its description and product name are
the game's name.

    versioninfo.py GAME.exe LICENSE          # checks; prints every string
"""
import struct
import sys

RT_VERSION = 16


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


def version_resources(image):
    """The raw VS_VERSIONINFO blocks of the resource section, every language."""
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

    blocks = []
    for type_id, type_dir in entries(0):
        if type_id != RT_VERSION:
            continue
        for _, name_dir in entries(type_dir & 0x7FFFFFFF):
            for _, data in entries(name_dir & 0x7FFFFFFF):
                data_rva, data_size = struct.unpack_from("<II", image, base + data)
                start = file_offset(data_rva, section_list)
                blocks.append(image[start:start + data_size])
    return blocks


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

    blocks = version_resources(image)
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
    if failures:
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
