#!/usr/bin/env python3
"""Makes a demo update site and a demo installation of the small product "Atlas".

    make_site.py --bundler PATH --base-url URL --out FOLDER --updater PATH

FOLDER/site is what the HTTP server serves; FOLDER/install holds the product as installed
(its update list, installed-versions file and folders); FOLDER/app holds a copy of the
updater with its own Version.ini; FOLDER/home is a private home with the settings.
"""
import argparse
import os
import shutil
import stat
import subprocess
from pathlib import Path

# (item section, title, version key, version, payload files, installed file name)
ITEMS = [
    ("Program", "Program", "PRGV", 2,
     {"atlas.bin": "Atlas program, build 2\n", "README.txt": "Atlas 2: what is new.\n"},
     "atlas.bin"),
    ("Help", "Help", "Help", 7,
     {"index.html": "<h1>Atlas help</h1>\n", "topics/maps.html": "<p>Maps</p>\n"},
     "index.html"),
    ("TemplDB", "Template Database", "TemplDB", 5,
     {"templates.db": "template records\n" * 50},
     "templates.db"),
    ("OtherFiles", "Other Files", "Other", 3,
     {"fonts/atlas.font": "font data\n" * 20, "licence.txt": "Licence text.\n"},
     "licence.txt"),
    ("NewFolders", "New Folders", "NewFolders", 1,
     {"samples/sample1.map": "map 1\n", "samples/sample2.map": "map 2\n"},
     "samples.txt"),
]

SETUP_PROGRAM = """#!/bin/sh
# Atlas setup step: records that it ran, and where.
echo "setup ran in $(pwd)" >> "$(dirname "$0")/setup.log"
"""


def script_for(section: str) -> str:
    """One script per item, using every command of the script language."""
    return "\r\n".join([
        f"# {section} update for Atlas",
        f"DownLoad %RemotePath%{section}.bin %DownLoadsPath%{section}.bin",
        f"UnZip %DownLoadsPath%{section}.bin %InstallPath%",
        "CreateFolder %InstallPath%backup",
        f"CopyFile %InstallPath%setup.sh %InstallPath%backup\\setup-{section}.sh",
        "RunPrg %InstallPath%setup.sh",
        f"DeleteFile %DownLoadsPath%{section}.bin",
        "CreateFolder %TempPath%atlas",
        "DeleteFolder %TempPath%atlas",
        "",
    ])


def write(path: Path, text: str) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def make_site(out: Path, base_url: str, bundler: str, updater: str) -> None:
    site, install, app, home = (out / n for n in ("site", "install", "app", "home"))
    for folder in (site, install, app, home):
        shutil.rmtree(folder, ignore_errors=True)
    payload_root = out / "payload"
    shutil.rmtree(payload_root, ignore_errors=True)

    update_list, versions = [], []
    for section, title, key, version, files, installed in ITEMS:
        payload = payload_root / section
        for name, text in files.items():
            write(payload / name, text)
        bundle = site / "atlas" / section / f"{section}.bin"
        bundle.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([bundler, "pack", "-C", str(payload), str(bundle), *sorted(files)],
                       check=True, stdout=subprocess.DEVNULL)
        write(site / "atlas" / section / "UpdateScript.txt", script_for(section))

        item_folder = install / section.lower()
        write(item_folder / "setup.sh", SETUP_PROGRAM)
        os.chmod(item_folder / "setup.sh", 0o755)
        update_list += [f"[{section}]", f"Path={section}/UpdateScript.txt",
                        f"localpath={item_folder}/{installed}", "NeedUpdate=Yes",
                        f"Title={title}", f"Version={version}", ""]
        versions += [f"[{section}]", f"{key}={version - 1}", ""]
    shutil.rmtree(payload_root)

    write(install / "update.ini", "\n".join(update_list))
    write(install / "versions.ini", "; Atlas installed versions\n" + "\n".join(versions))
    write(site / "updater" / "Version.ini",
          f"[Program]\nUpdater=2\nPath={base_url}updater/Version.ini\n"
          f"InternetPathUpdateUpdater={base_url}updater/\nInternetPath={base_url}atlas/\n")
    write(site / "updater" / "index.html", "<h1>VORN Updater downloads</h1>\n")

    app.mkdir(parents=True)
    shutil.copy2(updater, app / "VORNUpdater")
    write(app / "Version.ini",
          f"[Program]\nUpdater=1\nPath={base_url}updater/Version.ini\n"
          f"InternetPathUpdateUpdater={base_url}updater/\n")
    write(home / ".config" / "Trevandel" / "Updater.conf",
          "[Software\\Trevandel\\Updater]\nPrgName=Atlas\n"
          f"UDaterINIPath={install}/update.ini\nVersionINIPath={install}/versions.ini\n")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bundler", required=True)
    parser.add_argument("--base-url", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--updater", required=True)
    args = parser.parse_args()
    base = args.base_url if args.base_url.endswith("/") else args.base_url + "/"
    make_site(Path(args.out).resolve(), base, args.bundler, args.updater)


if __name__ == "__main__":
    main()
