#include "vbnucleo/tef/QHGravadorXMLCupomFiscal.h"

#include <tinyxml2.h>

#include <algorithm>
#include <string_view>

#include "plataforma/GravacaoAtomica.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/tef/ImpressaoXml.h"

namespace {

// Items sit one level below "ListaItens", itself one below the root.
constexpr int kNivelItem = 2;
constexpr int kNivelLista = 1;

}  // namespace

bool CQHGravadorXMLCupomFiscal::AtualizaItens(const CQHDadosCupom& cupom) {
    const size_t n = static_cast<size_t>(std::max(cupom.GetQuantidadeItem(), 0));
    if (m_itens.size() > n) m_itens.resize(n);
    // The first entry whose joined print is stale.
    size_t primeiro = m_itens.size();
    for (size_t i = 0; i < n; ++i) {
        const CQHDadosCupomItem& item = cupom.GetRefItem(static_cast<int>(i));
        if (i < m_itens.size() && m_itens[i].registro == item) continue;
        const tinyxml2::XMLElement* entrada = m_gerador.MontaItem(item, static_cast<int>(i));
        if (!entrada) return false;
        if (i == m_itens.size()) m_itens.emplace_back();
        ItemImpresso& impresso = m_itens[i];
        impresso.registro = item;
        impresso.arquivo.clear();
        impresso.compacto.clear();
        impressaoxml::IndentaEm(entrada, kNivelItem, impresso.arquivo);
        impressaoxml::CompactaEm(entrada, impresso.compacto);
        primeiro = std::min(primeiro, i);
    }
    m_juntos = std::min(m_juntos, primeiro);
    m_itensArquivo.resize(m_juntos ? m_itens[m_juntos - 1].fimArquivo : 0);
    m_itensCompacto.resize(m_juntos ? m_itens[m_juntos - 1].fimCompacto : 0);
    for (; m_juntos < n; ++m_juntos) {
        ItemImpresso& impresso = m_itens[m_juntos];
        m_itensArquivo += impresso.arquivo;
        m_itensCompacto += impresso.compacto;
        impresso.fimArquivo = m_itensArquivo.size();
        impresso.fimCompacto = m_itensCompacto.size();
    }
    return true;
}

bool CQHGravadorXMLCupomFiscal::GravarCupomFiscal(const std::string& serial,
                                                  const CQHDadosCupom* cupom) {
    const std::string caminho = CQHGeradorXMLCupomFiscal::GetNomeArquivo(serial);
    if (caminho.empty() || !cupom) return false;
    if (!AtualizaItens(*cupom)) {
        // A half-updated state is not kept: the next write prints all again.
        m_itens.clear();
        m_juntos = 0;
        return false;
    }
    tinyxml2::XMLElement* lista = nullptr;
    tinyxml2::XMLElement* raiz = m_gerador.MontaSemItens(*cupom, &lista);
    if (!raiz || !lista) return false;

    // The file and the digest input in three pieces each: up to the items,
    // the items (kept), and after them.
    std::string antes, depois, antesCompacto, depoisCompacto;
    impressaoxml::IndentaEm(raiz->GetDocument()->FirstChild(), 0, antes);
    impressaoxml::AbreLinha(raiz, 0, antes);
    impressaoxml::AbreCompacto(raiz, antesCompacto);
    std::string* arquivo = &antes;
    std::string* compacto = &antesCompacto;
    for (const tinyxml2::XMLNode* filho = raiz->FirstChild(); filho; filho = filho->NextSibling()) {
        if (filho == lista && m_juntos > 0) {
            impressaoxml::AbreLinha(lista, kNivelLista, antes);
            impressaoxml::AbreCompacto(lista, antesCompacto);
            arquivo = &depois;
            compacto = &depoisCompacto;
            impressaoxml::FechaLinha(lista, kNivelLista, depois);
            impressaoxml::FechaCompacto(lista, depoisCompacto);
            continue;
        }
        impressaoxml::IndentaEm(filho, kNivelLista, *arquivo);
        impressaoxml::CompactaEm(filho, *compacto);
    }
    impressaoxml::FechaCompacto(raiz, *compacto);

    const std::string_view partesCompacto[] = {antesCompacto, m_itensCompacto, depoisCompacto};
    char md5[40] = {};
    CQHGeradorMD5 gerador;
    if (!gerador.GerarMD5TextoComplemento(partesCompacto, md5)) return false;
    tinyxml2::XMLElement* elementoMD5 = nullptr;
    m_gerador.AdicionarElementoEx(CQHGeradorXML::kElementoMD5, md5, raiz, &elementoMD5);
    impressaoxml::IndentaEm(elementoMD5, kNivelLista, *arquivo);
    impressaoxml::FechaLinha(raiz, 0, *arquivo);

    // Temporaries are left only by a write killed before its rename: one
    // look at the folder per file is enough for this process.
    if (caminho != m_caminhoLimpo) {
        gravacao::RemoveTemporarios(caminho);
        m_caminhoLimpo = caminho;
    }
    const std::string_view partesArquivo[] = {antes, m_itensArquivo, depois};
    return gravacao::Grava(caminho, partesArquivo, CQHGeradorXML::kModoArquivo);
}
