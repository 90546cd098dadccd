"""
{
    "name": "Print parameters",
    "description": "Writes each parameter it was given, and its arguments, to the log.",
    "autorun": false,
    "ui": [
        {"name": "count", "label": "Count", "type": "integer", "min": 1, "max": 10, "value": 3},
        {"name": "ratio", "label": "Ratio", "type": "decimal", "decimals": 2, "value": 0.25},
        {"name": "caption", "label": "Caption", "value": "studio", "description": "Any text"},
        {"name": "quality", "label": "Quality", "ui": "list", "items": ["Fine", "Normal", "Basic"], "value": "Normal"},
        {"name": "level", "label": "Level", "type": "integer", "ui": "slider", "min": 0, "max": 10, "value": 5},
        {"name": "flash", "label": "Flash", "type": "boolean", "value": true, "enable": true},
        {"name": "delay", "label": "Delay", "type": "time", "value": "00:00:10"},
        {"name": "hello", "label": "Say hello", "type": "action", "value": "Hello"}
    ]
}
"""
import sys

# Every parameter arrives as a text variable of its name. A parameter declared
# with "enable" has a check box on its frame: unchecked, it sends nothing and
# its name is not defined.
for name in ("count", "ratio", "caption", "quality", "level", "flash", "delay"):
    print("parameter %s = %s" % (name, globals().get(name, "(not sent)")))
print("arguments: %s" % " ".join(sys.argv[1:]))
