/*
 * Builds, saves and loads one XML tree that carries its own digest. Writers turn typed values into
 * text and hang elements under a parent of m_documento; the static readers turn the text back by
 * the matching conversions. Saving digests the root's compact print, appends the digest as the
 * last child and hands an indented print to the atomic write. Loading runs the other way: parse,
 * take the digest element off, digest what remains and compare. Both directions have to use the
 * same compact print, or a saved file would not load.
 */
#include "vbnucleo/tef/QHGeradorXML.h"

#include <strings.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/tef/ImpressaoXml.h"

namespace {

constexpr const char* kDeclaracao = "xml version=\"1.0\"";
// A recovery file is a few hundred kilobytes at most; anything far larger is
// not ours and is refused before it is parsed.
constexpr size_t kTamanhoMaximoArquivo = 64u << 20;

// Looks at the first child alone: a null element, an empty one, or one that starts with a nested
// element or an XML comment gives an empty string.
std::string TextoDe(const tinyxml2::XMLElement* elemento) {
    const tinyxml2::XMLNode* filho = elemento ? elemento->FirstChild() : nullptr;
    const tinyxml2::XMLText* texto = filho ? filho->ToText() : nullptr;
    return texto && texto->Value() ? texto->Value() : std::string();
}

int32_t Inteiro32(const tinyxml2::XMLElement* elemento) {
    int32_t r = 0;
    if (FAILED(VarI4FromCy(ConverteTextoParaValor(TextoDe(elemento)), &r))) r = 0;
    return r;
}

}  // namespace

CQHGeradorXML::CQHGeradorXML() = default;

// An XMLDocument cannot be copied by value, so its nodes are cloned into m_documento. Element
// pointers taken from outro still point into outro, not into the copy.
CQHGeradorXML::CQHGeradorXML(const CQHGeradorXML& outro) {
    outro.m_documento.DeepCopy(&m_documento);
}

CQHGeradorXML& CQHGeradorXML::operator=(const CQHGeradorXML& outro) {
    // DeepCopy clears its target first, so elements obtained earlier from this object are gone
    // after an assignment.
    if (this != &outro) outro.m_documento.DeepCopy(&m_documento);
    return *this;
}

CQHGeradorXML::~CQHGeradorXML() = default;

void CQHGeradorXML::IniciarDocumento(const std::string& nome, tinyxml2::XMLElement** raiz) {
    // Clear frees the old tree, so pointers into it must not be used after this call. The
    // declaration goes in first because XML allows nothing before it.
    m_documento.Clear();
    m_documento.InsertEndChild(m_documento.NewDeclaration(kDeclaracao));
    tinyxml2::XMLElement* e = m_documento.NewElement(nome.c_str());
    m_documento.InsertEndChild(e);
    if (raiz) *raiz = e;
}

tinyxml2::XMLElement* CQHGeradorXML::NovoElemento(const std::string& nome,
                                                  const std::string& texto) {
    tinyxml2::XMLElement* e = m_documento.NewElement(nome.c_str());
    if (!texto.empty()) e->InsertEndChild(m_documento.NewText(texto.c_str()));
    return e;
}

void CQHGeradorXML::AdicionarElemento(const std::string& nome, tinyxml2::XMLElement* pai,
                                      tinyxml2::XMLElement** saida) {
    AdicionarElementoEx(nome, std::string(), pai, saida);
}

// pai must be non-null and come from this same document, since tinyxml2 links nodes just within
// the document that created them.
void CQHGeradorXML::AdicionarElementoEx(const std::string& nome, const std::string& texto,
                                        tinyxml2::XMLElement* pai, tinyxml2::XMLElement** saida) {
    tinyxml2::XMLElement* e = NovoElemento(nome, texto);
    pai->InsertEndChild(e);
    if (saida) *saida = e;
}

// Widening to uint32_t first keeps 8- and 16-bit values positive: 65535 as uint16_t is written
// "65535", although the 32-bit form goes through int32_t.
void CQHGeradorXML::AdicionarElemento(const std::string& nome, uint8_t valor,
                                      tinyxml2::XMLElement* pai) {
    AdicionarElemento(nome, static_cast<uint32_t>(valor), pai);
}

void CQHGeradorXML::AdicionarElemento(const std::string& nome, uint16_t valor,
                                      tinyxml2::XMLElement* pai) {
    AdicionarElemento(nome, static_cast<uint32_t>(valor), pai);
}

void CQHGeradorXML::AdicionarElemento(const std::string& nome, uint32_t valor,
                                      tinyxml2::XMLElement* pai) {
    AdicionarElementoEx(nome, std::to_string(static_cast<int32_t>(valor)), pai, nullptr);
}

void CQHGeradorXML::AdicionarElemento(const std::string& nome, int64_t valor,
                                      tinyxml2::XMLElement* pai) {
    AdicionarElemento(nome, CyDe(valor), pai);
}

// 18446744073709551615 becomes a CURRENCY holding -1; the uint64_t reader reverses the cast.
void CQHGeradorXML::AdicionarElemento(const std::string& nome, uint64_t valor,
                                      tinyxml2::XMLElement* pai) {
    AdicionarElemento(nome, CyDe(static_cast<int64_t>(valor)), pai);
}

void CQHGeradorXML::AdicionarElemento(const std::string& nome, CY valor,
                                      tinyxml2::XMLElement* pai) {
    AdicionarElementoEx(nome, FormataValorDecimaisVariaveis(valor), pai, nullptr);
}

void CQHGeradorXML::AdicionarElemento(const std::string& nome, const std::string& valor,
                                      tinyxml2::XMLElement* pai) {
    AdicionarElementoEx(nome, valor, pai, nullptr);
}

void CQHGeradorXML::AdicionarAtributo(const std::string& nome, uint32_t valor,
                                      tinyxml2::XMLElement* elemento) {
    elemento->SetAttribute(nome.c_str(), std::to_string(static_cast<int32_t>(valor)).c_str());
}

void CQHGeradorXML::AdicionarAtributo(const std::string& nome, CY valor,
                                      tinyxml2::XMLElement* elemento) {
    elemento->SetAttribute(nome.c_str(), FormataValorDecimaisVariaveis(valor).c_str());
}

void CQHGeradorXML::AdicionarAtributo(const std::string& nome, const std::string& valor,
                                      tinyxml2::XMLElement* elemento) {
    elemento->SetAttribute(nome.c_str(), valor.c_str());
}

// The cast drops the high bits: the text "300" gives 300 - 256 = 44.
void CQHGeradorXML::GetValorElemento(const tinyxml2::XMLElement* elemento, uint8_t& saida) {
    saida = static_cast<uint8_t>(Inteiro32(elemento));
}

void CQHGeradorXML::GetValorElemento(const tinyxml2::XMLElement* elemento, uint16_t& saida) {
    saida = static_cast<uint16_t>(Inteiro32(elemento));
}

void CQHGeradorXML::GetValorElemento(const tinyxml2::XMLElement* elemento, uint32_t& saida) {
    saida = static_cast<uint32_t>(Inteiro32(elemento));
}

// Takes the raw integer of the CURRENCY, which is scaled by 10000, so "0,0001" gives 1 and "1"
// gives 10000.
void CQHGeradorXML::GetValorElemento(const tinyxml2::XMLElement* elemento, int64_t& saida) {
    saida = ConverteTextoParaValor(TextoDe(elemento)).int64;
}

void CQHGeradorXML::GetValorElemento(const tinyxml2::XMLElement* elemento, uint64_t& saida) {
    saida = static_cast<uint64_t>(ConverteTextoParaValor(TextoDe(elemento)).int64);
}

void CQHGeradorXML::GetValorElemento(const tinyxml2::XMLElement* elemento, CY& saida) {
    saida = ConverteTextoParaValor(TextoDe(elemento));
}

void CQHGeradorXML::GetValorElemento(const tinyxml2::XMLElement* elemento, std::string& saida) {
    saida = TextoDe(elemento);
}

bool CQHGeradorXML::GetValorAtributo(const tinyxml2::XMLElement* elemento, const char* nome,
                                     int32_t& saida) {
    const char* valor = elemento ? elemento->Attribute(nome) : nullptr;
    if (!valor) return false;
    // atoi without its undefined overflow: out of range is the nearest limit.
    const long long v = std::strtoll(valor, nullptr, 10);
    // strtoll itself saturates on 64-bit overflow, so "3000000000" and far longer digit strings
    // both end as 2147483647.
    saida = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
    return true;
}

void CQHGeradorXML::ToString(const tinyxml2::XMLNode* no, std::string& saida) {
    saida = impressaoxml::Compacta(no);
}

// Prints from the root element down, so the declaration is outside the digest. tamanhoTexto gets
// the length of that compact text even if the digest then fails.
bool CQHGeradorXML::GerarMD5(std::string& saida, size_t* tamanhoTexto) {
    const tinyxml2::XMLElement* raiz = m_documento.FirstChildElement();
    if (!raiz) return false;
    std::string texto;
    ToString(raiz, texto);
    if (tamanhoTexto) *tamanhoTexto = texto.size();
    char md5[40] = {};
    CQHGeradorMD5 gerador;
    if (!gerador.GerarMD5TextoComplemento(texto, md5)) return false;
    saida = md5;
    return true;
}

bool CQHGeradorXML::AdicionarMD5(size_t* tamanhoTexto) {
    tinyxml2::XMLElement* raiz = m_documento.FirstChildElement();
    std::string md5;
    // The digest is taken before the MD5 element exists, so it covers the root without that
    // element; GerarMD5 must run before the append.
    if (!raiz || !GerarMD5(md5, tamanhoTexto)) return false;
    AdicionarElementoEx(kElementoMD5, md5, raiz, nullptr);
    return true;
}

bool CQHGeradorXML::RemoverMD5(std::string& saida) {
    tinyxml2::XMLElement* raiz = m_documento.FirstChildElement();
    // The digest element has to be the very last node: an element, comment or text after it makes
    // the removal fail, and so does a root without it.
    tinyxml2::XMLNode* ultimo = raiz ? raiz->LastChild() : nullptr;
    const tinyxml2::XMLElement* e = ultimo ? ultimo->ToElement() : nullptr;
    if (!e || strcasecmp(e->Name(), kElementoMD5) != 0) return false;
    // Read before DeleteChild, because e and ultimo are the same node.
    saida = TextoDe(e);
    raiz->DeleteChild(ultimo);
    return true;
}

// Removing the element first brings back the tree that AdicionarMD5 digested. The check consumes
// the element: the tree is left without it whether or not the digests agree.
bool CQHGeradorXML::ValidarMD5() {
    std::string lido, calculado;
    if (!RemoverMD5(lido) || !GerarMD5(calculado)) return false;
    return lido.size() == calculado.size() && strcasecmp(lido.c_str(), calculado.c_str()) == 0;
}

bool CQHGeradorXML::GravarArquivo(const std::string& caminho) {
    size_t compacto = 0;
    // The digest comes first so that a failure returns before anything on disk is touched.
    if (!AdicionarMD5(&compacto)) return false;
    gravacao::RemoveTemporarios(caminho);
    // The indented print runs about a third longer than the compact one.
    const size_t reserva = compacto + compacto / 2 + 4096;
    return gravacao::Grava(caminho, impressaoxml::Arquivo(m_documento, reserva), kModoArquivo);
}

bool CQHGeradorXML::LerArquivo(const std::string& caminho, tinyxml2::XMLElement** raiz) {
    m_documento.Clear();
    // Tested before the file type, so that an absent file is a success while a directory or a fifo
    // at that path is a failure.
    if (!ArquivoPosix::Existe(caminho)) return true;
    // Only a regular file is opened: a fifo in its place would block.
    std::string conteudo;
    if (!sistemaarquivos::ArquivoComum(caminho) ||
        !sistemaarquivos::LeArquivoInteiro(caminho, &conteudo, kTamanhoMaximoArquivo))
        return false;
    // Parsing drops the whitespace-only text that indenting put between elements, so the compact
    // print of the parsed tree can match the one digested when saving.
    if (m_documento.Parse(conteudo.data(), conteudo.size()) != tinyxml2::XML_SUCCESS) {
        m_documento.Clear();
        return false;
    }
    if (!ValidarMD5()) return false;
    if (raiz) *raiz = m_documento.FirstChildElement();
    return true;
}
