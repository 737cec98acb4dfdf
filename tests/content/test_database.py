import shutil
import tempfile
import unittest
from pathlib import Path

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

from tools.content.formats import database
from tools.content.formats.database import cipher

DATA = Path(__file__).resolve().parents[2] / "content" / "data"


class CipherTest(unittest.TestCase):
    def test_pages_decrypt_with_the_known_keys(self):
        def decrypt(data, key, iv):
            return Cipher(algorithms.AES(bytes.fromhex(key)), modes.CBC(bytes.fromhex(iv))).decryptor().update(data)

        plain = b"SQLite format 3\0\x04\x00" + bytes(index % 251 for index in range(2030))
        keyed = cipher.encrypt(plain, "sample-key1")
        self.assertEqual(keyed[16:24], plain[16:24])
        first = decrypt(
            keyed[8:16] + keyed[24:1024], "c7b4acd1408cfd53e12e145224624da2", "20d7420f9c37a35dca6fe92a1c6999a9"
        )
        second = decrypt(keyed[1024:], "e7ea8d9d677ef0c36b1a37bdab301f58", "b2547aac5270eef583e1d267a725d988")
        self.assertEqual(first + second, plain[16:])


class TablesTest(unittest.TestCase):
    def errors_with(self, name, rows):
        with tempfile.TemporaryDirectory() as folder:
            data = Path(shutil.copytree(DATA, Path(folder, "data")))
            (data / name).write_text(rows, encoding="utf-8")
            return [str(error).removeprefix(f"{data}/") for error in database.read_tables(data)[2]]

    def test_faults_name_their_file_and_line(self):
        talk = "# A comment.\nstageID,eventID,actorID,msg\n1,0,-1,fine\n"
        gifts = "id,msg,rewardPropsID\n" + "".join(f"{index},gift,400-1\n" for index in range(7))
        cases = [
            ("dialogue/x.csv", talk + "1,0,2009,hello\n", "4: actorID: bossdata has no row 9"),
            ("dialogue/x.csv", talk + "1,first,0,hello\n", "4: eventID must be a whole number, not 'first'"),
            ("dialogue/x.csv", talk + "1,0,0,hello, world\n", "4: 5 cells for 4 columns"),
            ("dialogue/x.csv", talk + "1,0,0,\n", "4: NOT NULL constraint failed: dialoguedata.msg"),
            (
                "game/timerewarddata.csv",
                gifts + "7,gift,400-1#999-2\n",
                "9: rewardPropsID: propsbasedata has no row 999",
            ),
            ("game/timerewarddata.csv", gifts + "7,gift,400-1#\n", "9: rewardPropsID must be"),
            ("save/actordata.csv", "userID,heroID\n1,0\n1,2\n1,1\n", "3: heroID must be 1 here"),
            ("save/actordata.csv", "userID,heroID\n1,0\n1,1\n", " the game needs these rows of actordata: [2]"),
        ]
        for name, rows, expected in cases:
            with self.subTest(expected):
                errors = self.errors_with(name, rows)
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(f"{name}:{expected}", errors[0])
