"""Page encryption for SQLite files, as the game's keyed databases use it: AES-128-CBC with a key and IV per page."""

import hashlib
import struct

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

_PAD = bytes.fromhex("28BF4E5E4E758A4164004E56FFFA01082E2E00B6D0683E802F0CA9FE6453697A")


def _md5(data, rounds=1):
    for _ in range(rounds):
        data = hashlib.md5(data).digest()
    return data


def _rc4(key, data):
    state, j = list(range(256)), 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) % 256
        state[i], state[j] = state[j], state[i]
    output, j = bytearray(), 0
    for count, byte in enumerate(data, 1):
        i = count % 256
        j = (j + state[i]) % 256
        state[i], state[j] = state[j], state[i]
        output.append(byte ^ state[(state[i] + state[j]) % 256])
    return bytes(output)


def master_key(key):
    user = (key.encode() + _PAD)[:32]
    owner, seed = user, _md5(_PAD, 51)
    for index in range(20):
        owner = _rc4(bytes(byte ^ index for byte in seed), owner)
    return _md5(user + owner, 51)


def page_cipher(master, number):
    """The key and IV of a page; pages count from 1."""
    value, seed = number + 1, b""
    for _ in range(4):
        value = value * 40692 % 2147483399
        seed += struct.pack("<I", value)
    return _md5(master + struct.pack("<I", number) + b"sAlT"), _md5(seed)


def _encrypt_page(master, number, page):
    key, iv = page_cipher(master, number)

    def run(data):
        return Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor().update(data)

    if number > 1:
        return run(page)
    # Bytes 16 to 23 give the page size, so they stay readable; their encrypted form moves to bytes 8 to 15.
    body = run(page[16:])
    return run(page[:16])[:8] + body[:8] + page[16:24] + body[8:]


def encrypt(database, key):
    master, size = master_key(key), int.from_bytes(database[16:18], "big")
    starts = range(0, len(database), size)
    return b"".join(_encrypt_page(master, number, database[at : at + size]) for number, at in enumerate(starts, 1))
