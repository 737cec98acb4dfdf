"""Reading a schema and its CSV files into an SQLite database."""

import csv
import sqlite3
from collections import defaultdict

from ...errors import ContentError

_READERS = {"int": int, "integer": int, "float": float, "text": str}


class Row(dict):
    """A stored row, defaults included, that knows the (file, line) it came from."""

    def __init__(self, values, origin):
        super().__init__(values)
        self.origin = origin


def _records(path):
    """Yields (line number, cells), skipping blank lines and lines that start with #."""
    with open(path, encoding="utf-8-sig", newline="") as file:
        reader = csv.reader(("\n" if line.startswith("#") else line for line in file), strict=True)
        try:
            yield from ((reader.line_num, cells) for cells in reader if cells)
        except (csv.Error, UnicodeDecodeError) as error:
            raise ContentError(path, reader.line_num, str(error)) from None


class Database:
    def __init__(self, schema):
        self.rows = defaultdict(list)  # table -> [Row]
        self.errors = []
        self._connection = sqlite3.connect(":memory:", isolation_level=None)
        self._connection.row_factory = sqlite3.Row
        try:
            self._connection.executescript(schema.read_text(encoding="utf-8"))
        except sqlite3.Error as error:
            raise ContentError(schema, 0, str(error)) from None

    def load(self, table, path):
        """Appends the rows of a CSV file, whose first line names the columns. Faults are added to `errors`."""
        columns = self._connection.execute("select name, lower(type) from pragma_table_info(?)", [table])
        readers = {name: _READERS[kind] for name, kind in columns}
        if not readers:
            raise ContentError(path, 0, f"the schema has no table {table}")
        records = _records(path)
        line, header = next(records, (0, []))
        for name in header:
            if name not in readers or header.count(name) > 1:
                raise ContentError(path, line, f"unknown or repeated column {name!r} of {table}")
        for line, cells in records:
            try:
                if len(cells) != len(header):
                    raise ValueError(f"{len(cells)} cells for {len(header)} columns")
                values = {name: _read_cell(name, cell, readers[name]) for name, cell in zip(header, cells) if cell}
                self.rows[table].append(Row(self._insert(table, values), (str(path), line)))
            except (ValueError, sqlite3.Error) as error:
                self.errors.append(ContentError(path, line, str(error)))

    def _insert(self, table, values):
        statement = f"insert into {table} ({', '.join(values)}) values ({', '.join('?' * len(values))}) returning *"
        return self._connection.execute(statement, list(values.values())).fetchall()[0]

    def image(self):
        """The bytes of the database file."""
        return self._connection.serialize()


def _read_cell(name, cell, reader):
    try:
        return reader(cell)
    except ValueError:
        raise ValueError(f"{name} must be {'a whole' if reader is int else 'a'} number, not {cell!r}") from None
