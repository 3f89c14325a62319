"""Lines of the suite's data files, for the tests, case makers and benchmarks.

One writer a layout, in the files' own notation:

    pedigree_line(...)   genea.txt and geneaord.txt   (A11,4X,A11,4X,A11,4X,I2,1X,I2,1X,I4,2X,A1,10X,A1)
    coded_line(...)      genea.dat                     (I6,1X,I6,1X,I6,1X,I4,1X,I1,1X,A1,1X,A11)
    farrowing_line(...)  partos.txt                    (A15,A15,A15,A15,F5.2,17X,A1)

each returning the line as text (without its line end); crlf() and lf() join
lines into a file's bytes in the reports' code page, and tattoo(n) is the
tattoo the case makers give animal n. Import it with the folder on the path:

    sys.path.insert(0, os.path.join(HERE, "..", "support"))
    from herd_lines import coded_line, crlf, tattoo
"""

CODE_PAGE = "cp1252"


def tattoo(n):
    """The tattoo of animal n in the hand-made herds: ES and nine digits."""
    return "ES%09d" % n


def pedigree_line(tattoo_text, sire="0", dam="0", day=1, month=1, year=2000, status="1", sex="M"):
    """A line of genea.txt: parents by tattoo ("0" or blank: unknown), the birth date dd/mm/aaaa."""
    return (f"{tattoo_text:<11}    {sire:<11}    {dam:<11}    {day:>2}/{month:>2}/{year:>4}  "
            f"{status}          {sex}")


def coded_line(code, sire=0, dam=0, year=2000, status="1", sex="M", tattoo_text=None):
    """A line of genea.dat: the animal's code, its parents' codes (0: unknown), year, status, sex, tattoo."""
    tattoo_text = tattoo_text if tattoo_text is not None else tattoo(code)
    return f"{code:>6} {sire:>6} {dam:>6} {year:>4} {status} {sex} {tattoo_text:<11}"


def farrowing_line(crotal, tatuaje, macho, weaned="  950", estado="1"):
    """A line of partos.txt: the sow's crotal and tattoo, the boar, the piglets weaned (F5.2), the status."""
    return f"{crotal:<15}{tatuaje:<15}{macho:<15}{'':<15}{weaned:>5}{'':17}{estado}"


def crlf(lines, encoding=CODE_PAGE):
    """The bytes of a file written as the programs write theirs: each line ended by CR LF."""
    return b"".join(line.encode(encoding) + b"\r\n" for line in lines)


def lf(lines, encoding=CODE_PAGE):
    """The bytes of a screen: each line ended by LF."""
    return b"".join(line.encode(encoding) + b"\n" for line in lines)
