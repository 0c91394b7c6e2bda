#include "vbnucleo/registros/QHDadosProdutoServico.h"

#include <cstring>
#include <limits>
#include <stdexcept>

CQHDadosProdutoServico::~CQHDadosProdutoServico() {
    m_nome.clear();
    m_listaICMS.RemoveTodos();
    m_listaISS.RemoveTodos();
    m_listaIPI.RemoveTodos();
    m_listaPIS.RemoveTodos();
    m_listaCOFINS.RemoveTodos();
    m_listaComposicao.RemoveTodos();
    m_listaInfoFiscal.RemoveTodos();
    m_listaInfoExtra.RemoveTodos();
    m_listaCodigo.RemoveTodos();
}

std::string CQHDadosProdutoServico::GetNomeProdutoServicoSemGrade() const {
    if (GetTipoProdutoServico() != kProduto) return m_nome;
    return m_nome.substr(0, GetTamanhoNomeSemGrade());
}

void CQHDadosProdutoServico::CopiarPara(Dados* destino) const {
    // The name's length counts its zero byte in 16 bits.
    if (m_nome.size() >= std::numeric_limits<decltype(Dados::TamanhoNome)>::max()) {
        throw std::length_error("product name longer than its length field");
    }
    // The record's own counts and pointers are 0, so after this copy every
    // carried member of the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_LISTA_PARA(destino, ICMS, QuantidadeICMS, ListaICMS);
        VB_LISTA_PARA(destino, ISS, QuantidadeISS, ListaISS);
        VB_LISTA_PARA(destino, IPI, QuantidadeIPI, ListaIPI);
        VB_LISTA_PARA(destino, PIS, QuantidadePIS, ListaPIS);
        VB_LISTA_PARA(destino, COFINS, QuantidadeCOFINS, ListaCOFINS);
        VB_LISTA_PARA(destino, Composicao, QuantidadeComposicao, ListaComposicao);
        VB_LISTA_PARA(destino, InfoFiscal, QuantidadeInfoFiscal, ListaInfoFiscal);
        VB_LISTA_PARA(destino, InfoExtra, QuantidadeInfoExtra, ListaInfoExtra);
        VB_LISTA_PARA(destino, Codigo, QuantidadeCodigo, ListaCodigo);
        if (!m_nome.empty()) {
            const auto tamanho = static_cast<uint16_t>(m_nome.size() + 1);
            char* texto = new char[tamanho]();
            std::memcpy(texto, m_nome.data(), m_nome.size());
            leiaute::Grava(*destino, offsetof(Dados, TamanhoNome), tamanho);
            leiaute::Grava(*destino, offsetof(Dados, NomeProdutoServico), texto);
        }
    } catch (...) {
        // Lists already flattened must not leak when a later one cannot be.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosProdutoServico::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    VB_LISTA_ZERA(QuantidadeICMS, ListaICMS);
    VB_LISTA_ZERA(QuantidadeISS, ListaISS);
    VB_LISTA_ZERA(QuantidadeIPI, ListaIPI);
    VB_LISTA_ZERA(QuantidadePIS, ListaPIS);
    VB_LISTA_ZERA(QuantidadeCOFINS, ListaCOFINS);
    VB_LISTA_ZERA(QuantidadeComposicao, ListaComposicao);
    VB_LISTA_ZERA(QuantidadeInfoFiscal, ListaInfoFiscal);
    VB_LISTA_ZERA(QuantidadeInfoExtra, ListaInfoExtra);
    VB_LISTA_ZERA(QuantidadeCodigo, ListaCodigo);
    VB_LISTA_ZERA(TamanhoNome, NomeProdutoServico);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, ICMS, QuantidadeICMS, ListaICMS);
    VB_LISTA_DE(origem, ISS, QuantidadeISS, ListaISS);
    VB_LISTA_DE(origem, IPI, QuantidadeIPI, ListaIPI);
    VB_LISTA_DE(origem, PIS, QuantidadePIS, ListaPIS);
    VB_LISTA_DE(origem, COFINS, QuantidadeCOFINS, ListaCOFINS);
    VB_LISTA_DE(origem, Composicao, QuantidadeComposicao, ListaComposicao);
    VB_LISTA_DE(origem, InfoFiscal, QuantidadeInfoFiscal, ListaInfoFiscal);
    VB_LISTA_DE(origem, InfoExtra, QuantidadeInfoExtra, ListaInfoExtra);
    VB_LISTA_DE(origem, Codigo, QuantidadeCodigo, ListaCodigo);
    // The in-process form: the text ends in its zero byte; TamanhoNome is not read.
    if (const char* nome = leiaute::Le<char*>(*origem, offsetof(Dados, NomeProdutoServico))) {
        m_nome = nome;
    }
}

void CQHDadosProdutoServico::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosProdutoServicoICMS, QuantidadeICMS, ListaICMS);
    VB_LISTA_LIBERA(copia, CQHDadosProdutoServicoISS, QuantidadeISS, ListaISS);
    VB_LISTA_LIBERA(copia, CQHDadosProdutoServicoIPI, QuantidadeIPI, ListaIPI);
    VB_LISTA_LIBERA(copia, CQHDadosProdutoServicoPisCofins, QuantidadePIS, ListaPIS);
    VB_LISTA_LIBERA(copia, CQHDadosProdutoServicoPisCofins, QuantidadeCOFINS, ListaCOFINS);
    VB_LISTA_LIBERA(copia, CQHDadosProdutoServicoComposicao, QuantidadeComposicao, ListaComposicao);
    VB_LISTA_LIBERA(copia, CQHDadosProdutoServicoInfoFiscal, QuantidadeInfoFiscal, ListaInfoFiscal);
    VB_LISTA_LIBERA(copia, CQHDadosProdutoServicoInfoExtra, QuantidadeInfoExtra, ListaInfoExtra);
    VB_LISTA_LIBERA(copia, CQHDadosProdutoServicoCodigo, QuantidadeCodigo, ListaCodigo);
    delete[] leiaute::Le<char*>(copia, offsetof(Dados, NomeProdutoServico));
    leiaute::Grava(copia, offsetof(Dados, TamanhoNome), uint16_t{0});
    leiaute::Grava(copia, offsetof(Dados, NomeProdutoServico), static_cast<char*>(nullptr));
}

void CQHDadosProdutoServico::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_nome.clear();
    m_listaICMS.RemoveTodos();
    m_listaISS.RemoveTodos();
    m_listaIPI.RemoveTodos();
    m_listaPIS.RemoveTodos();
    m_listaCOFINS.RemoveTodos();
    m_listaComposicao.RemoveTodos();
    m_listaInfoFiscal.RemoveTodos();
    m_listaInfoExtra.RemoveTodos();
    m_listaCodigo.RemoveTodos();
}

void CQHDadosProdutoServico::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosProdutoServico*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_nome = outro->m_nome;
    m_listaICMS = outro->m_listaICMS;
    m_listaISS = outro->m_listaISS;
    m_listaIPI = outro->m_listaIPI;
    m_listaPIS = outro->m_listaPIS;
    m_listaCOFINS = outro->m_listaCOFINS;
    m_listaComposicao = outro->m_listaComposicao;
    m_listaInfoFiscal = outro->m_listaInfoFiscal;
    m_listaInfoExtra = outro->m_listaInfoExtra;
    m_listaCodigo = outro->m_listaCodigo;
}

bool CQHDadosProdutoServico::OnIgual(const CQHDadosRegBase* outro) const {
    auto* r = dynamic_cast<const CQHDadosProdutoServico*>(outro);
    return r != nullptr && CQHDadosReg::OnIgual(r) && m_nome == r->m_nome &&
           T_Lista<CQHDadosProdutoServicoICMS>::Igual(&m_listaICMS, &r->m_listaICMS) &&
           T_Lista<CQHDadosProdutoServicoISS>::Igual(&m_listaISS, &r->m_listaISS) &&
           T_Lista<CQHDadosProdutoServicoIPI>::Igual(&m_listaIPI, &r->m_listaIPI) &&
           T_Lista<CQHDadosProdutoServicoPisCofins>::Igual(&m_listaPIS, &r->m_listaPIS) &&
           T_Lista<CQHDadosProdutoServicoPisCofins>::Igual(&m_listaCOFINS, &r->m_listaCOFINS) &&
           T_Lista<CQHDadosProdutoServicoComposicao>::Igual(&m_listaComposicao,
                                                            &r->m_listaComposicao) &&
           T_Lista<CQHDadosProdutoServicoInfoFiscal>::Igual(&m_listaInfoFiscal,
                                                            &r->m_listaInfoFiscal) &&
           T_Lista<CQHDadosProdutoServicoInfoExtra>::Igual(&m_listaInfoExtra,
                                                           &r->m_listaInfoExtra) &&
           T_Lista<CQHDadosProdutoServicoCodigo>::Igual(&m_listaCodigo, &r->m_listaCodigo);
}
