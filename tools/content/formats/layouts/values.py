"""Reading the values of properties: variables, arithmetic, and one reader a type. Faults are ValueErrors."""

import ast
import operator
import re

from PIL import ImageColor

from content.art import palette

_OPERATORS = {
    ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv, ast.Mod: operator.mod, ast.USub: operator.neg, ast.Not: operator.not_,
    ast.Eq: operator.eq, ast.NotEq: operator.ne, ast.Lt: operator.lt, ast.Gt: operator.gt,
}  # fmt: skip
_VARIABLE = re.compile(r"\$(?:\(([^)]*)\)|([A-Za-z]+))")
_ANCHORS = {
    "top-left": (0, 1), "top": (0.5, 1), "top-right": (1, 1),
    "left": (0, 0.5), "center": (0.5, 0.5), "right": (1, 0.5),
    "bottom-left": (0, 0), "bottom": (0.5, 0), "bottom-right": (1, 0),
}  # fmt: skip


def evaluate(expression, scope):
    def value(node):
        match node:
            case ast.Constant(constant):
                return constant
            case ast.Name(name) if name in scope:
                return scope[name]
            case ast.Name(name):
                raise ValueError(f"{name} is not a variable here (there are: {', '.join(scope) or 'none'})")
            case ast.UnaryOp(sign, operand) if type(sign) in _OPERATORS:
                return _OPERATORS[type(sign)](value(operand))
            case ast.BinOp(left, sign, right) | ast.Compare(left, [sign], [right]) if type(sign) in _OPERATORS:
                return _OPERATORS[type(sign)](value(left), value(right))
        raise SyntaxError

    try:
        return value(ast.parse(expression.strip(), mode="eval").body)
    except (SyntaxError, TypeError, ZeroDivisionError):
        raise ValueError(f"cannot work out {expression!r}") from None


def substitute(value, scope):
    """Fills in $name and $(expression). A value that is nothing else keeps the variable's type."""
    if isinstance(value, list):
        return [substitute(item, scope) for item in value]
    if not isinstance(value, str):
        return value
    if whole := _VARIABLE.fullmatch(value):
        return evaluate(whole[1] or whole[2], scope)
    return _VARIABLE.sub(lambda found: text(evaluate(found[1] or found[2], scope), scope), value)


def number(value, scope):
    value = evaluate(value, scope) if isinstance(value, str) else value
    if isinstance(value, bool) or not isinstance(value, int | float):
        raise ValueError(f"expected a number, not {value!r}")
    return value


def integer(value, scope):
    return round(number(value, scope))


def flag(value, scope):
    return bool(evaluate(value, scope) if isinstance(value, str) and value else value)


def text(value, _scope):
    if isinstance(value, list | dict | bool) or value is None:
        raise ValueError(f"expected a text, not {value!r}")
    return f"{value:g}" if isinstance(value, float) else str(value)


def picture(value, scope):
    name = text(value, scope)
    if name and not name.endswith(".png"):
        raise ValueError(f"{name} must end in .png")
    return name


def _numbers(count):
    def read(value, scope):
        items = value if isinstance(value, list) else [value] * count
        if len(items) != count:
            raise ValueError(f"expected {count} numbers, not {value!r}")
        return [number(item, scope) for item in items]

    return read


pair = _numbers(2)
sides = _numbers(4)


def anchor(value, scope):
    if isinstance(value, str):
        return list(_ANCHORS[choice(*_ANCHORS)(value, scope)])
    return pair(value, scope)


def colour(value, _scope):
    """A name from the palette in lower case, "#rrggbb", "#rrggbbaa" or [r, g, b]."""
    if isinstance(value, str):
        named = getattr(palette, value.upper().replace("-", "_"), value)
        value = ImageColor.getrgb(named) if isinstance(named, str) else None
    if not isinstance(value, list | tuple) or len(value) not in (3, 4) or any(part not in range(256) for part in value):
        raise ValueError('expected a palette name, a quoted "#rrggbb" or [r, g, b]')
    return [*value, 255][:4]


def choice(*words):
    def read(value, _scope):
        if value not in words:
            raise ValueError(f"{value!r} is none of {', '.join(words)}")
        return value

    return read
