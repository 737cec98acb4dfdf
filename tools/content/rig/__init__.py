"""Rigs: drawings on bones, and the motions that move them (docs/content/rigs.md)."""

from .model import Rig
from .motion import Motion

__all__ = ["Motion", "Rig"]
