#!/usr/bin/python3
"""A photo whose XMP packet nests 40,000 levels deep, from outside the program.

One run of `quillon --cli --api` with barcode scanning on and a simulated
camera whose photo is an 8x8 TIFF carrying that packet (1.44 MB) in its
XMLPacket tag. Such a packet once overflowed the XMP toolkit's stack: the
whole process died during the shot (the barcode scan decodes the photo and
reads its orientation) and at a rating of the saved photo. Checked:
- the shot saves the photo, and the log says the packet was left out;
- SetPhotoRating fails naming why, with the photo's file and row as they were;
- the run is still there and shuts down cleanly.

Usage: xmp_bounds.py <path to quillon>
"""
import json
import os
import struct
import sys

from api_client import (check, one_camera_ready, program_main, query, read, run_folders, shut_down_run,
                        start_asked_run, wait_for)


def nested_packet(levels):
    head = ('<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
            '<rdf:Description rdf:about="" xmlns:xmp="http://ns.adobe.com/xap/1.0/" '
            'xmlns:dc="http://purl.org/dc/elements/1.1/" xmp:Rating="4"><dc:subject>')
    return (head + "<rdf:Seq><rdf:li>" * levels + "x" + "</rdf:li></rdf:Seq>" * levels +
            "</dc:subject></rdf:Description></rdf:RDF></x:xmpmeta>").encode()


def grey_tiff(packet):
    """An 8x8 grey TIFF, one uncompressed strip, the packet in tag 700."""
    entries = [(256, 3, 8), (257, 3, 8), (258, 3, 8), (259, 3, 1), (262, 3, 1), (273, 4, None), (277, 3, 1),
               (278, 3, 8), (279, 4, 64), (700, 7, None)]
    pixels_at = 8 + 2 + 12 * len(entries) + 4
    out = b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", len(entries))
    for tag, kind, value in entries:
        if tag == 273:
            value = pixels_at
        if tag == 700:
            out += struct.pack("<HHII", tag, kind, len(packet), pixels_at + 64)
        elif kind == 3:
            out += struct.pack("<HHIHH", tag, kind, 1, value, 0)
        else:
            out += struct.pack("<HHII", tag, kind, 1, value)
    return out + struct.pack("<I", 0) + bytes(range(0, 256, 4)) + packet


def test(exe, root, out, runs):
    data, photos, sim = run_folders(root, "out")
    with open(os.path.join(sim, "nested.tif"), "wb") as f:
        f.write(grey_tiff(nested_packet(40000)))
    db = os.path.join(data, "quillon6_db.sqlite")
    started = start_asked_run(exe, root, data, out, runs, language="en", photoPath=photos, autoScanBarcode=True)
    if started is None:
        return
    proc, ctx, client, ask = started
    one_camera_ready(ask, db, sim)
    check("Shoot", ask("Shoot", CameraSelection="All").get("msg_result") is True)

    def removed():
        return proc.poll() is not None or b"photo removed from camera" in read(out)
    check("the shot's photo is saved and removed from its camera", wait_for(removed, 90) and proc.poll() is None,
          "exit %s" % proc.poll())
    if proc.poll() is not None:
        return
    check("the packet was left out", b"XMP packet left out: its elements nest 80004 deep (limit 128)" in read(out))
    rows = query(db, "SELECT uuid, filename, num_bytes, rating FROM photos WHERE is_saved = 1")
    check("one saved photo", len(rows) == 1, str(rows))
    if len(rows) != 1:
        return
    key, filename, size, rating = rows[0]
    photo = read(filename)
    r = ask("SetPhotoRating", PhotoSelection="Single", PhotoKey=key, PhotoRating=2)
    check("the run is still there", proc.poll() is None, "exit %s" % proc.poll())
    check("the rating fails", r.get("msg_result") is False, json.dumps(r)[:300])
    check("naming why", "XMP metadata is past what this program reads: its elements nest" in
          r.get("msg_error", json.dumps(r)), json.dumps(r)[:300])
    check("the photo is as it was", read(filename) == photo)
    check("its row is as it was", query(db, "SELECT num_bytes, rating FROM photos WHERE uuid = '%s'" % key) ==
          [(size, rating)], str(query(db, "SELECT num_bytes, rating FROM photos")))
    shut_down_run(ask, client, ctx, proc, out)


if __name__ == "__main__":
    sys.exit(program_main("xmp_bounds", test))
