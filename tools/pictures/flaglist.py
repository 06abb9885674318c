"""The layout of the flag picture list that the FLS and FLG lines fill, addressed by 1-based position: the
colour flag of the country with storage index p at p + 1 (p <= 14) or 2p + 3 (p >= 15), its grey flag at
p + 17 or 2p + 4, and the colour and grey symbol of the nominal tabs at 16 and 32."""

from __future__ import annotations

SYMBOL_COLOUR, SYMBOL_GREY = 16, 32


def position(storage: int, grey: bool) -> int:
    if storage <= 14:
        return storage + (17 if grey else 1)
    return 2 * storage + (4 if grey else 3)


def owner(pos: int) -> tuple:
    """(storage index or None for the symbol, grey) of a position."""
    if pos in (SYMBOL_COLOUR, SYMBOL_GREY):
        return None, pos == SYMBOL_GREY
    if pos <= 15:
        return pos - 1, False
    if pos <= 31:
        return pos - 17, True
    return (pos - 3) // 2, pos % 2 == 0
