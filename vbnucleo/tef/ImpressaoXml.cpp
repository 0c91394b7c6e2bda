#include "vbnucleo/tef/ImpressaoXml.h"

#include <tinyxml2.h>

#include <cstdio>

namespace impressaoxml {

namespace {

constexpr const char* kFimLinha = "\r\n";
constexpr const char* kRecuo = "    ";

void Atributos(const tinyxml2::XMLElement* e, std::string& saida) {
    for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
        saida += ' ';
        saida += a->Name();
        saida += "=\"";
        saida += Escapa(a->Value());
        saida += '"';
    }
}

// A node that is not an element, in the form the parser reads back.
void Folha(const tinyxml2::XMLNode* no, std::string& saida) {
    if (no->ToText()) {
        saida += Escapa(no->Value());
    } else if (no->ToComment()) {
        saida += "<!--";
        saida += no->Value();
        saida += "-->";
    } else if (no->ToDeclaration()) {
        saida += "<?";
        saida += no->Value();
        saida += "?>";
    } else if (no->ToUnknown()) {
        saida += "<!";
        saida += no->Value();
        saida += '>';
    }
}

void CompactaEm(const tinyxml2::XMLNode* no, std::string& saida) {
    const tinyxml2::XMLElement* e = no->ToElement();
    if (!e) {
        Folha(no, saida);
        return;
    }
    saida += '<';
    saida += e->Name();
    Atributos(e, saida);
    if (e->NoChildren()) {
        saida += "/>";
        return;
    }
    saida += '>';
    for (const tinyxml2::XMLNode* f = e->FirstChild(); f; f = f->NextSibling())
        CompactaEm(f, saida);
    saida += "</";
    saida += e->Name();
    saida += '>';
}

void IndentaEm(const tinyxml2::XMLNode* no, int nivel, std::string& saida) {
    for (int i = 0; i < nivel; ++i) saida += kRecuo;
    const tinyxml2::XMLElement* e = no->ToElement();
    const tinyxml2::XMLNode* primeiro = e ? e->FirstChild() : nullptr;
    if (!e || e->NoChildren() || (primeiro->ToText() && !primeiro->NextSibling())) {
        CompactaEm(no, saida);
        saida += kFimLinha;
        return;
    }
    saida += '<';
    saida += e->Name();
    Atributos(e, saida);
    saida += '>';
    saida += kFimLinha;
    for (const tinyxml2::XMLNode* f = primeiro; f; f = f->NextSibling())
        IndentaEm(f, nivel + 1, saida);
    for (int i = 0; i < nivel; ++i) saida += kRecuo;
    saida += "</";
    saida += e->Name();
    saida += '>';
    saida += kFimLinha;
}

}  // namespace

std::string Escapa(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (size_t i = 0; i < texto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        switch (c) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '"':
                r += "&quot;";
                break;
            case '\'':
                r += "&apos;";
                break;
            default:
                if (c < 32 || (c == ' ' && i == 0)) {
                    char ref[8];
                    std::snprintf(ref, sizeof ref, "&#x%02X;", c);
                    r += ref;
                } else {
                    r += static_cast<char>(c);
                }
        }
    }
    return r;
}

std::string Compacta(const tinyxml2::XMLNode* no) {
    std::string saida;
    if (no) CompactaEm(no, saida);
    return saida;
}

std::string Arquivo(const tinyxml2::XMLDocument& documento) {
    std::string saida;
    for (const tinyxml2::XMLNode* f = documento.FirstChild(); f; f = f->NextSibling())
        IndentaEm(f, 0, saida);
    return saida;
}

}  // namespace impressaoxml
