/*
 * Turns tinyxml2 trees into XML text by appending to one string passed down through the calls.
 * CompactaEm walks a node and its children without adding white space; IndentaEm gives nodes their
 * own lines and hands the ones that fit on a single line to CompactaEm, so both prints share the
 * same escaping and tags. The recursive prints use the same Abre and Fecha functions offered to
 * callers, so pieces printed apart match a whole print when each opening is closed with the same
 * element and level.
 */
#include "vbnucleo/tef/ImpressaoXml.h"

#include <tinyxml2.h>

namespace impressaoxml {

namespace {

constexpr const char* kFimLinha = "\r\n";
constexpr const char* kRecuo = "    ";

// Appends in place: a rewrite escapes every text of the coupon, and a
// temporary string per text cost more than the escaping itself.
void EscapaEm(std::string_view texto, std::string& r) {
    static constexpr char kHexa[] = "0123456789ABCDEF";
    // Start of the run of plain bytes not yet copied. For "a&b" the ampersand flushes "a", appends
    // "&amp;" and moves inicio to 2; the append after the loop then copies "b".
    size_t inicio = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        // Unsigned, because a byte from 0x80 up would be negative in a signed char and pass the
        // test for control bytes below.
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        const char* entidade = nullptr;
        switch (c) {
            case '&':
                entidade = "&amp;";
                break;
            case '<':
                entidade = "&lt;";
                break;
            case '>':
                entidade = "&gt;";
                break;
            case '"':
                entidade = "&quot;";
                break;
            case '\'':
                entidade = "&apos;";
                break;
            default:
                // This continue belongs to the for loop: the byte stays in the pending run. Only a
                // space at index 0 is escaped, so " a b" becomes "&#x20;a b".
                if (!(c < 32 || (c == ' ' && i == 0))) continue;
        }
        r.append(texto.data() + inicio, i - inicio);
        inicio = i + 1;
        if (entidade) {
            r += entidade;
        } else {
            // Two hexadecimal digits from the high and low halves of the byte: a CR, 13, gives
            // "&#x0D;".
            const char ref[] = {'&', '#', 'x', kHexa[c >> 4], kHexa[c & 0xF], ';'};
            r.append(ref, sizeof ref);
        }
    }
    r.append(texto.data() + inicio, texto.size() - inicio);
}

void Atributos(const tinyxml2::XMLElement* e, std::string& saida) {
    for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
        saida += ' ';
        saida += a->Name();
        saida += "=\"";
        EscapaEm(a->Value(), saida);
        saida += '"';
    }
}

// A node that is not an element, in the form the parser reads back.
void Folha(const tinyxml2::XMLNode* no, std::string& saida) {
    if (no->ToText()) {
        EscapaEm(no->Value(), saida);
    } else if (no->ToComment()) {
        // XML does not expand entities inside comments, so the content goes out as it is; escaping
        // it would alter what is read back.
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

}  // namespace

void AbreCompacto(const tinyxml2::XMLElement* e, std::string& saida) {
    saida += '<';
    saida += e->Name();
    Atributos(e, saida);
    saida += '>';
}

void FechaCompacto(const tinyxml2::XMLElement* e, std::string& saida) {
    saida += "</";
    saida += e->Name();
    saida += '>';
}

void CompactaEm(const tinyxml2::XMLNode* no, std::string& saida) {
    const tinyxml2::XMLElement* e = no->ToElement();
    if (!e) {
        Folha(no, saida);
        return;
    }
    if (e->NoChildren()) {
        saida += '<';
        saida += e->Name();
        Atributos(e, saida);
        saida += "/>";
        return;
    }
    AbreCompacto(e, saida);
    for (const tinyxml2::XMLNode* f = e->FirstChild(); f; f = f->NextSibling())
        CompactaEm(f, saida);
    FechaCompacto(e, saida);
}

void AbreLinha(const tinyxml2::XMLElement* e, int nivel, std::string& saida) {
    for (int i = 0; i < nivel; ++i) saida += kRecuo;
    AbreCompacto(e, saida);
    saida += kFimLinha;
}

void FechaLinha(const tinyxml2::XMLElement* e, int nivel, std::string& saida) {
    for (int i = 0; i < nivel; ++i) saida += kRecuo;
    FechaCompacto(e, saida);
    saida += kFimLinha;
}

void IndentaEm(const tinyxml2::XMLNode* no, int nivel, std::string& saida) {
    const tinyxml2::XMLElement* e = no->ToElement();
    const tinyxml2::XMLNode* primeiro = e ? e->FirstChild() : nullptr;
    // The order of the tests matters: primeiro is null for a non-element or a childless element,
    // and both are caught before it is used. "<a>x</a>" stays on one line, while "<a>x<b/></a>" is
    // spread over several.
    if (!e || e->NoChildren() || (primeiro->ToText() && !primeiro->NextSibling())) {
        for (int i = 0; i < nivel; ++i) saida += kRecuo;
        CompactaEm(no, saida);
        saida += kFimLinha;
        return;
    }
    AbreLinha(e, nivel, saida);
    for (const tinyxml2::XMLNode* f = primeiro; f; f = f->NextSibling())
        IndentaEm(f, nivel + 1, saida);
    FechaLinha(e, nivel, saida);
}

std::string Escapa(std::string_view texto) {
    std::string r;
    // A lower bound only; each escaped byte makes the result longer than the input.
    r.reserve(texto.size());
    EscapaEm(texto, r);
    return r;
}

std::string Compacta(const tinyxml2::XMLNode* no) {
    std::string saida;
    // A null node gives an empty string.
    if (no) CompactaEm(no, saida);
    return saida;
}

std::string Arquivo(const tinyxml2::XMLDocument& documento, size_t reserva) {
    std::string saida;
    saida.reserve(reserva);
    // The document itself is neither an element nor a kind Folha prints, so its top-level nodes
    // are printed one by one.
    for (const tinyxml2::XMLNode* f = documento.FirstChild(); f; f = f->NextSibling())
        IndentaEm(f, 0, saida);
    return saida;
}

}  // namespace impressaoxml
