#!/usr/bin/python3
"""orvane-chart --ics read by real calendar software: parsed by the
icalendar library (Debian: python3-icalendar) and imported by calcurse
(Debian: calcurse) into a scratch folder, with nothing refused.

Usage: ics_interop_test.py ORVANE_CHART"""

import datetime
import os
import re
import subprocess
import sys
import tempfile

import icalendar

CHART = sys.argv[1]
ANNA = ["--name", "Anna", "--date", "1990-05-17", "--time", "08:30", "--tz", "Europe/Berlin",
        "--lon", "13:24E", "--lat", "52:31N"]


def run(args):
    done = subprocess.run([CHART] + args, capture_output=True, check=True)
    return done.stdout


def check_month(args, expect_periods):
    raw = run(args)
    assert b"\n" not in raw.replace(b"\r\n", b""), "a line not ended by CRLF"
    for line in raw.split(b"\r\n"):
        assert len(line) <= 75, line
    calendar = icalendar.Calendar.from_ical(raw)
    events = list(calendar.walk("VEVENT"))
    uids = [str(e["UID"]) for e in events]
    assert len(uids) == len(set(uids)), "UIDs repeat"
    periods = 0
    for event in events:
        start = event["DTSTART"].dt
        assert isinstance(start, datetime.datetime) and start.utcoffset() == datetime.timedelta(0), event
        assert "DTSTAMP" in event
        if "DTEND" in event:
            periods += 1
            assert event["DTEND"].dt > start, event
        else:
            assert "DURATION" not in event
    if expect_periods is None:
        assert periods > 0
    else:
        assert periods == expect_periods, (periods, expect_periods)
    # The same month again: the same UIDs.
    again = icalendar.Calendar.from_ical(run(args))
    assert [str(e["UID"]) for e in again.walk("VEVENT")] == uids

    with tempfile.TemporaryDirectory() as scratch:
        data = os.path.join(scratch, "data")
        conf = os.path.join(scratch, "conf")
        os.makedirs(data)
        os.makedirs(conf)
        path = os.path.join(scratch, "moon.ics")
        with open(path, "wb") as f:
            f.write(raw)
        env = dict(os.environ, TZ="UTC", HOME=scratch)
        report = subprocess.run(["calcurse", "-D", data, "-C", conf, "-i", path], capture_output=True,
                                text=True, env=env, check=True)
        counts = re.search(r"(\d+) apps / (\d+) events / (\d+) todos / (\d+) skipped", report.stdout)
        assert counts, report.stdout + report.stderr
        apps, _, _, skipped = map(int, counts.groups())
        assert skipped == 0, report.stdout
        assert apps == len(events), (apps, len(events))
        with open(os.path.join(data, "apts"), encoding="utf-8") as f:
            imported = f.read()
        assert "|Full Moon" in imported or "|New Moon" in imported, imported
    return events


events = check_month(ANNA + ["--calendar", "2026-03", "--calendar-tz", "Europe/Berlin", "--ics"], 4)
assert any(str(e["SUMMARY"]) == "Full Moon" and e["DTSTART"].dt.strftime("%Y-%m-%dT%H:%M") == "2026-03-03T11:41"
           for e in events)
check_month(ANNA[:4] + ["--time", "unknown"] + ANNA[6:] + ["--calendar", "2026-10", "--calendar-tz", "America/New_York", "--zodiac", "sidereal",
                    "--ics"], None)
check_month(["--calendar", "2026-10", "--calendar-tz", "America/New_York", "--zodiac", "sidereal", "--ics"], 0)
print("ics parsed and imported")
