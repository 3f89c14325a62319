"""Relationships by the recursion of the tabular method on the pair, remembered
pair by pair; no matrix, and nothing of the programs.

    from pair_recursion import Relationships
    rel = Relationships(parents)   # animal -> (sire, dam), None for an unknown parent
    f = rel.a(x, x) - 1            # inbreeding of x
    fxy = 0.5 * rel.a(x, y)        # coancestry of x and y

a(x,x) = 1 + a(s,d)/2 and a(x,y) = (a(x,sy) + a(x,dy))/2 with y the younger
(the one further from the founders, so it cannot be an ancestor of x). The
animals may be any keys that compare with each other (tattoos, numbers).
"""
import sys

sys.setrecursionlimit(1000000)


class Relationships:
    def __init__(self, parents):
        self.parents = parents
        self.depth = {}
        self.memo = {}

    def rank(self, x):
        if x not in self.depth:
            s, d = self.parents[x]
            self.depth[x] = 1 + max(self.rank(s) if s is not None else 0, self.rank(d) if d is not None else 0)
        return self.depth[x]

    def a(self, x, y):
        if x is None or y is None:
            return 0.0
        if x == y:
            key = (x, x)
            if key not in self.memo:
                s, d = self.parents[x]
                self.memo[key] = 1.0 + 0.5 * self.a(s, d) if s is not None and d is not None else 1.0
            return self.memo[key]
        if (self.rank(x), x) > (self.rank(y), y):
            x, y = y, x  # y is the younger: it cannot be an ancestor of x
        key = (x, y)
        if key not in self.memo:
            s, d = self.parents[y]
            self.memo[key] = 0.5 * (self.a(x, s) + self.a(x, d))
        return self.memo[key]

    def ancestors_with(self, animals):
        seen, waiting = set(), list(animals)
        while waiting:
            x = waiting.pop()
            if x is not None and x not in seen:
                seen.add(x)
                waiting.extend(self.parents[x])
        return seen
