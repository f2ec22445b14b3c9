"""Recipe registry: each recipe draws one table entry and returns its frames (a
list of Pillow images of the frame size, row by row) or one whole image."""
RECIPES = {}


def recipe(name):
    def deco(fn):
        if name in RECIPES:
            raise ValueError(f"recipe {name} defined twice")
        RECIPES[name] = fn
        return fn
    return deco


class Entry:
    """One line of art_table.txt."""

    def __init__(self, file, kind, fw, fh, cols, rows, recipe, args, line):
        self.file, self.kind = file, kind
        self.fw, self.fh = fw, fh
        self.cols, self.rows = cols, rows
        self.recipe, self.args, self.line = recipe, args, line

    @property
    def frames(self):
        return self.cols * self.rows

    def arg(self, key, default=None):
        return self.args.get(key, default)

    def __repr__(self):
        return f"<{self.file} {self.kind} {self.fw}x{self.fh} {self.cols}x{self.rows} {self.recipe}>"
