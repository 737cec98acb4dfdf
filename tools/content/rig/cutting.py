"""Rasterising drawings whose extent nobody has stated: a coarse look finds each, and a second draws just that box."""

from itertools import accumulate

from PIL import ImageOps

from .. import raster, svg

_STAGE = 2400  # The side, in points, of the square around the origin in which parts may be drawn.
_PROBE_STEP = 6
_SLACK = 2  # In steps of the probe.
_DRAWINGS_A_DOCUMENT = 12  # Starting the rasteriser costs more than drawing a part does.


def _rasterise_together(views):
    """The images of (drawing, (left, top, width, height) in points, (width, height) in pixels) views."""
    if not views:
        return []
    tops = [0, *accumulate(height for _, _, (_, height) in views)]
    cells = [
        svg.element("svg", drawing, y=top, width=width, height=height, viewBox="{} {} {} {}".format(*box))
        for (drawing, box, (width, height)), top in zip(views, tops)
    ]
    size = max(width for _, _, (width, _) in views), tops[-1]
    strip = raster.rasterise(svg.document(*size, cells), *size)
    return [strip.crop((0, top, width, top + height)) for (_, _, (width, height)), top in zip(views, tops)]


def _cut_batch(jobs):
    corner, side = -_STAGE // 2, _STAGE // _PROBE_STEP
    probes = _rasterise_together([(drawing, (corner, corner, _STAGE, _STAGE), (side, side)) for drawing, _ in jobs])
    views = {}
    for (drawing, density), probe in zip(jobs, probes):
        if found := probe.getchannel("A").getbbox():
            left, top = (corner + (cell - _SLACK) * _PROBE_STEP for cell in found[:2])
            size = [
                raster.pixels((found[axis + 2] - found[axis] + 2 * _SLACK) * _PROBE_STEP, density) for axis in (0, 1)
            ]
            views[drawing, density] = (drawing, (left, top, size[0] / density, size[1] / density), size)
    cut = {}
    for (job, (_, (left, top, _, _), _)), whole in zip(views.items(), _rasterise_together(list(views.values()))):
        image, x, y = raster.trim(whole)
        # A clear border lets filtering smooth the edges of a turned part.
        cut[job] = ImageOps.expand(image, 1), left + (x - 1) / job[1], top + (y - 1) / job[1]
    return cut


def cut_out(jobs):
    """{(drawing, density): (image, left, top)}, with the corner in points. Drawings that show nothing are left out."""
    jobs = list(dict.fromkeys(jobs))
    batches = [jobs[start : start + _DRAWINGS_A_DOCUMENT] for start in range(0, len(jobs), _DRAWINGS_A_DOCUMENT)]
    return {job: result for cut in raster.in_parallel(_cut_batch, batches) for job, result in cut.items()}
