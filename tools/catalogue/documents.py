"""The texts of the documents the catalogue names, per language: the country documents and the content
documents of the intro page (format: see country_documents.py).
"""

import catalogue_files
import content_documents
import country_documents
import phrases
import sources


def all_documents(countries, mint_names, ui_texts, version):
    """{relative path of the .rtf document: lines of its text}"""
    texts = {name: sources.content_texts(name) for name in catalogue_files.CONTENT_DOCUMENTS}
    documents = {}
    for n, lang in phrases.LANGUAGES:
        for country in countries:
            lines = country_documents.country_document(country, mint_names, lang)
            documents[catalogue_files.country_document(country.code, n)] = _typeset(lines, lang)
        for name in catalogue_files.CONTENT_DOCUMENTS:
            lines = content_documents.content_document(name, texts[name][lang], countries, mint_names, ui_texts, lang,
                                                       version)
            documents[catalogue_files.content_document(name, n)] = _typeset(lines, lang)
    return documents


def _typeset(lines, lang):
    return [phrases.typeset(line, lang) for line in lines]
