#!/usr/bin/python3
"""Writes the shipped catalogue from tools/catalogue/sources/.

    generate.py              write data/*.dat and tools/catalogue/documents/ in the repository
    generate.py --out DIR    write the same files below DIR instead
    generate.py --check      write nothing; exit 1 and name every file that differs from a fresh run

Standard library only, so that the test can run it with the system's Python.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue_files  # noqa: E402
import documents  # noqa: E402
import model  # noqa: E402
import phrases  # noqa: E402
import sources  # noqa: E402

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DOCUMENT_TEXTS = 'tools/catalogue/documents'
GENERATED_DATA = ('cbk_static', 'cbk_lang_')  # the data/ files this generator owns, by name start


def catalogue_outputs():
    """{path relative to the repository: bytes}"""
    countries = model.build(os.path.join(REPOSITORY, 'data', 'cbk_static2.dat'))
    mints = sources.mint_names()
    texts = sources.ui_texts()
    files = {
        'data/cbk_static.dat': catalogue_files.main_file(countries, mints),
        'data/cbk_static2.dat': catalogue_files.additional_file(countries, mints),
    }
    for n, lang in phrases.EXTRA_LANGUAGES:
        files[f'data/cbk_static_lang_{n}.dat'] = catalogue_files.language_file(countries, mints, n, lang)
        files[f'data/cbk_static_lang2_{n}.dat'] = catalogue_files.additional_language_file(countries, mints, n, lang)
    for n, lang in phrases.LANGUAGES:
        files[f'data/cbk_lang_{n}.dat'] = catalogue_files.translation_file(texts, n, lang)
    outputs = {path: ('\r\n'.join(lines) + '\r\n').encode('utf-8') for path, lines in files.items()}
    for path, lines in documents.all_documents(countries, mints, texts, catalogue_files.VERSION).items():
        text_path = f'{DOCUMENT_TEXTS}/{os.path.splitext(path)[0]}.txt'
        outputs[text_path] = ('\n'.join(lines) + '\n').encode('utf-8')
    return outputs


def existing_outputs(root):
    """The files below root that a run of this generator would own."""
    found = set()
    data = os.path.join(root, 'data')
    if os.path.isdir(data):
        found.update(f'data/{name}' for name in os.listdir(data)
                     if name.startswith(GENERATED_DATA) and name.endswith('.dat'))
    texts = os.path.join(root, DOCUMENT_TEXTS)
    for folder, _, names in os.walk(texts):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/'))
    return found


def differences(outputs, root):
    problems = []
    for path, content in sorted(outputs.items()):
        full = os.path.join(root, path)
        if not os.path.exists(full):
            problems.append(f'missing: {path}')
        else:
            with open(full, 'rb') as f:
                if f.read() != content:
                    problems.append(f'out of date: {path}')
    problems += [f'not generated: {path}' for path in sorted(existing_outputs(root) - set(outputs))]
    return problems


def write(outputs, root):
    for path in existing_outputs(root) - set(outputs):
        os.remove(os.path.join(root, path))
    for path, content in outputs.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'wb') as f:
            f.write(content)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=REPOSITORY, help='folder to write into (default: the repository)')
    parser.add_argument('--check', action='store_true', help='compare with the files on disk, write nothing')
    args = parser.parse_args()
    outputs = catalogue_outputs()
    if args.check:
        problems = differences(outputs, args.out)
        for problem in problems:
            print(problem)
        if problems:
            print('The shipped catalogue is out of date: run tools/catalogue/generate.py', file=sys.stderr)
        return 1 if problems else 0
    write(outputs, args.out)
    return 0


if __name__ == '__main__':
    sys.exit(main())
