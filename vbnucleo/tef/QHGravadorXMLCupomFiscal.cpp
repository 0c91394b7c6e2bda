/*
 * Writes the coupon's recovery file from two sources: a small tree built afresh on each call, and
 * the kept prints of the item and mirror lists. Each list is first brought up to date by Atualiza,
 * then GravarCupomFiscal prints the tree around the lists and puts the joined entries in between.
 * Every piece exists in two forms, indented for the file and compact for the digest, and the two
 * must stay in step. The digest is computed before its element is added, and the file is replaced
 * last.
 */
#include "vbnucleo/tef/QHGravadorXMLCupomFiscal.h"

#include <tinyxml2.h>

#include <algorithm>
#include <string_view>

#include "plataforma/GravacaoAtomica.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/tef/ImpressaoXml.h"

namespace {

// Entries sit one level below their list, itself one below the root.
constexpr int kNivelItem = 2;
constexpr int kNivelLista = 1;

}  // namespace

// Works in two passes: it reprints the entries whose record changed, then rebuilds the joined
// texts from the first of them on. With five entries joined and only entry 2 changed, one entry is
// printed, the texts are cut at the end of entry 1, and entries 2, 3 and 4 are appended.
template <class Registro>
template <class Le, class Monta>
bool CQHGravadorXMLCupomFiscal::ListaImpressa<Registro>::Atualiza(size_t n, Le le, Monta monta) {
    if (entradas.size() > n) entradas.resize(n);
    // The first entry whose joined print is stale.
    size_t primeira = entradas.size();
    for (size_t i = 0; i < n; ++i) {
        const Registro& registro = le(i);
        // An entry's print depends on its record and its index, and the index is its place, so an
        // equal record at the same place needs no new print. After a removal in the middle, later
        // places hold other records and are printed again.
        if (i < entradas.size() && entradas[i].registro == registro) continue;
        const tinyxml2::XMLElement* entrada = monta(registro, static_cast<int>(i));
        // Entries before i may already be new while the joined texts are still old, so the caller
        // must call Esquece after a failure.
        if (!entrada) return false;
        if (i == entradas.size()) entradas.emplace_back();
        Entrada& impressa = entradas[i];
        impressa.registro = registro;
        impressa.arquivo.clear();
        impressa.compacto.clear();
        impressaoxml::IndentaEm(entrada, kNivelItem, impressa.arquivo);
        impressaoxml::CompactaEm(entrada, impressa.compacto);
        primeira = std::min(primeira, i);
    }
    // Also covers a shortened list, as primeira started no higher than the number of entries kept.
    quantas = std::min(quantas, primeira);
    // The end offsets before the cut are still valid because nothing ahead of them changed. With
    // quantas at 0 the texts are emptied, which Esquece itself does not do.
    arquivo.resize(quantas ? entradas[quantas - 1].fimArquivo : 0);
    compacto.resize(quantas ? entradas[quantas - 1].fimCompacto : 0);
    for (; quantas < n; ++quantas) {
        Entrada& impressa = entradas[quantas];
        arquivo += impressa.arquivo;
        compacto += impressa.compacto;
        impressa.fimArquivo = arquivo.size();
        impressa.fimCompacto = compacto.size();
    }
    return true;
}

bool CQHGravadorXMLCupomFiscal::GravarCupomFiscal(const std::string& serial,
                                                  const CQHDadosCupom* cupom) {
    const std::string caminho = CQHGeradorXMLCupomFiscal::GetNomeArquivo(serial);
    if (caminho.empty() || !cupom) return false;
    // A negative count becomes 0; cast directly, -1 would turn into a huge size.
    const auto quantos = [](int n) { return static_cast<size_t>(std::max(n, 0)); };
    const bool atualizadas =
        m_itens.Atualiza(
            quantos(cupom->GetQuantidadeItem()),
            [&](size_t i) -> const CQHDadosCupomItem& {
                return cupom->GetRefItem(static_cast<int>(i));
            },
            [&](const CQHDadosCupomItem& r, int i) { return m_gerador.MontaItem(r, i); }) &&
        m_espelho.Atualiza(
            quantos(cupom->GetQuantidadeItemEspelho()),
            [&](size_t i) -> const CQHDadosCupomEspelho& {
                return cupom->GetRefItemEspelho(static_cast<int>(i));
            },
            [&](const CQHDadosCupomEspelho& r, int i) { return m_gerador.MontaEspelho(r, i); });
    if (!atualizadas) {
        // A half-updated state is not kept: the next write prints all again.
        m_itens.Esquece();
        m_espelho.Esquece();
        return false;
    }
    tinyxml2::XMLElement* listaItens = nullptr;
    tinyxml2::XMLElement* listaEspelho = nullptr;
    tinyxml2::XMLElement* raiz = m_gerador.MontaSemItens(*cupom, &listaItens, &listaEspelho);
    if (!raiz || !listaItens || !listaEspelho) return false;

    // The file and the digest input in pieces: the tree's own text, cut where
    // a kept list's joined entries go in.
    std::string arquivo[3], compacto[3];
    // The views point into the strings above and into the kept lists. A piece must therefore be
    // complete before its view is taken, since a later append could move its buffer. With both
    // lists filled there are five parts: own text, list, own text, list, own text.
    std::vector<std::string_view> partesArquivo, partesCompacto;
    size_t atual = 0;
    impressaoxml::IndentaEm(raiz->GetDocument()->FirstChild(), 0, arquivo[0]);
    impressaoxml::AbreLinha(raiz, 0, arquivo[0]);
    impressaoxml::AbreCompacto(raiz, compacto[0]);
    for (const tinyxml2::XMLNode* filho = raiz->FirstChild(); filho; filho = filho->NextSibling()) {
        const Juntas* juntas = nullptr;
        if (filho == listaItens) juntas = &m_itens;
        if (filho == listaEspelho) juntas = &m_espelho;
        // An empty list has nothing to splice in and is printed from the tree like any other
        // child.
        if (juntas && juntas->quantas > 0) {
            const tinyxml2::XMLElement* lista = filho->ToElement();
            impressaoxml::AbreLinha(lista, kNivelLista, arquivo[atual]);
            impressaoxml::AbreCompacto(lista, compacto[atual]);
            partesArquivo.insert(partesArquivo.end(), {arquivo[atual], juntas->arquivo});
            partesCompacto.insert(partesCompacto.end(), {compacto[atual], juntas->compacto});
            ++atual;
            impressaoxml::FechaLinha(lista, kNivelLista, arquivo[atual]);
            impressaoxml::FechaCompacto(lista, compacto[atual]);
            continue;
        }
        impressaoxml::IndentaEm(filho, kNivelLista, arquivo[atual]);
        impressaoxml::CompactaEm(filho, compacto[atual]);
    }
    // The digest input ends here, with the root's closing tag but without the digest element,
    // which is added to the tree only afterwards.
    impressaoxml::FechaCompacto(raiz, compacto[atual]);
    partesCompacto.push_back(compacto[atual]);

    char md5[40] = {};
    CQHGeradorMD5 gerador;
    if (!gerador.GerarMD5TextoComplemento(partesCompacto, md5)) return false;
    tinyxml2::XMLElement* elementoMD5 = nullptr;
    m_gerador.AdicionarElementoEx(CQHGeradorXML::kElementoMD5, md5, raiz, &elementoMD5);
    impressaoxml::IndentaEm(elementoMD5, kNivelLista, arquivo[atual]);
    impressaoxml::FechaLinha(raiz, 0, arquivo[atual]);
    partesArquivo.push_back(arquivo[atual]);

    // Temporaries are left only by a write killed before its rename: one
    // look at the folder per file is enough for this process.
    if (caminho != m_caminhoLimpo) {
        gravacao::RemoveTemporarios(caminho);
        m_caminhoLimpo = caminho;
    }
    // If this fails the kept prints remain usable, because they mirror the records and not what is
    // on disk.
    return gravacao::Grava(caminho, partesArquivo, CQHGeradorXML::kModoArquivo);
}
