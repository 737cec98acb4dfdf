"""The text table: content/text/*.yaml, each a flat list of `key: text` (docs/content/layouts.md)."""

from xml.sax.saxutils import escape, quoteattr

from .. import located_yaml, sources
from ..errors import ContentError
from ..jobs import Job

FOLDER = "content/text"
TABLE = "xml/StaticConfig.xml"


def read_texts(report):
    """All texts by key. Faults go to `report(file, line, message)`; of two texts with one key the first holds."""
    texts = located_yaml.Mapping()
    for source in sources.find(FOLDER, "*.yaml"):
        try:
            group = located_yaml.load(source, typed=False)
        except ContentError as error:
            report(*error.args)
            continue
        for key, text in group.items():
            if not isinstance(text, str) or not text.strip():
                report(*group.places[key], f"{key} needs a text; quote one that starts with a bracket or holds a colon")
            elif key in texts:
                report(*group.places[key], "{} is already defined at {}:{}".format(key, *texts.places[key]))
            else:
                texts[key], texts.places[key] = text, group.places[key]
    return texts


def build_table(texts):
    values = "".join(f"  <Value key={quoteattr(key)}>{escape(text)}</Value>\n" for key, text in texts.items())
    return {TABLE: f'<?xml version="1.0" encoding="UTF-8"?>\n<Property>\n{values}</Property>\n'.encode()}


def plan(build):
    yield Job(build_table, dict(read_texts(build.error)), label=FOLDER)
