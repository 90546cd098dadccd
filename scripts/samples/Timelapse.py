"""
{
    "name": "Timelapse",
    "description": "Takes a photo on every camera at a fixed interval.",
    "autorun": false,
    "ui": [
        {"name": "count", "label": "Number of photos", "type": "integer", "min": 1, "max": 1000, "value": 60},
        {"name": "interval", "label": "Seconds between photos", "type": "integer", "min": 1, "max": 3600, "value": 30},
        {"name": "focus", "label": "Focus before each photo", "type": "boolean", "value": false}
    ]
}
"""
import json

import apphooks


def request(msg_id, **params):
    message = {"msg_type": "Request", "msg_id": msg_id}
    message.update(params)
    apphooks.send_request(json.dumps(message))
    reply = apphooks.recv_reply()
    if reply is None:  # the application is stopping
        raise SystemExit(0)
    return json.loads(reply)


# Each parameter arrives as the text of its control; a check box sends "1" or
# "0". Run without the panel (-r on the command line) none is set.
count = int(globals().get("count", "60"))
interval = int(globals().get("interval", "30"))
focus = globals().get("focus", "0") == "1"
for n in range(count):
    if focus:
        request("Autofocus", CameraSelection="All")
    request("Shoot", CameraSelection="All")
    print("photo %d of %d" % (n + 1, count))
    if n + 1 < count:
        apphooks.sleep(interval)
