/*
 * Keeps a product's name and nine lists beside its fixed struct and carries them through copying,
 * comparing, clearing and flattening. CopiarPara turns them into counts and allocated arrays in a
 * plain struct, CopiarDe rebuilds them from such a struct, and LiberaCopia frees what CopiarPara
 * allocated. Inside the record the struct's own counts and pointers stay 0, so the name and lists
 * have one source. A new list must be added to each of these methods and to OnLimpar, OnCopiar and
 * OnIgual.
 */
#include "vbnucleo/registros/QHDadosProdutoServico.h"

#include <limits>
#include <stdexcept>

#include "vbnucleo/registros/LeiauteTexto.h"

CQHDadosProdutoServico::~CQHDadosProdutoServico() = default;

std::string CQHDadosProdutoServico::GetNomeProdutoServicoSemGrade() const {
    if (GetTipoProdutoServico() != kProduto) return m_nome;
    // Takes the leading bytes of the name: "Camisa Azul" with a length of 6 gives "Camisa". A
    // length beyond the end gives the whole name, and 0 gives an empty one.
    return m_nome.substr(0, GetTamanhoNomeSemGrade());
}

void CQHDadosProdutoServico::CopiarPara(Dados* destino) const {
    // Checked before anything is written: a name its 16-bit length (zero byte
    // included) cannot count leaves the destination untouched.
    if (m_nome.size() >= std::numeric_limits<decltype(Dados::TamanhoNome)>::max()) {
        // The longest name accepted has 65534 characters, which its zero byte brings to 65535, the
        // most the field can hold.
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
        // This count is a single byte, so 256 codes cannot be flattened, although the lists before
        // it may already have their arrays by then.
        VB_LISTA_PARA(destino, Codigo, QuantidadeCodigo, ListaCodigo);
        // The length was checked at the top, but allocating the text can still fail, so it stays
        // inside the try.
        VB_TEXTO_PARA(destino, m_nome, TamanhoNome, NomeProdutoServico);
    } catch (...) {
        // Lists already flattened must not leak when a later one cannot be.
        LiberaCopia(*destino);
        // Passes the original exception on, so the caller still sees std::length_error or whatever
        // else was raised.
        throw;
    }
}

void CQHDadosProdutoServico::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base copy brought in the caller's counts and pointers. Resetting them keeps the record
    // from holding memory it does not own, and keeps stale addresses out of later comparisons and
    // copies of the struct.
    VB_LISTA_ZERA(QuantidadeICMS, ListaICMS);
    VB_LISTA_ZERA(QuantidadeISS, ListaISS);
    VB_LISTA_ZERA(QuantidadeIPI, ListaIPI);
    VB_LISTA_ZERA(QuantidadePIS, ListaPIS);
    VB_LISTA_ZERA(QuantidadeCOFINS, ListaCOFINS);
    VB_LISTA_ZERA(QuantidadeComposicao, ListaComposicao);
    VB_LISTA_ZERA(QuantidadeInfoFiscal, ListaInfoFiscal);
    VB_LISTA_ZERA(QuantidadeInfoExtra, ListaInfoExtra);
    VB_LISTA_ZERA(QuantidadeCodigo, ListaCodigo);
    VB_TEXTO_ZERA(TamanhoNome, NomeProdutoServico);
    // The fields are already reset here; with no source there are no lists or name to read.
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
    VB_TEXTO_DE(origem, m_nome, NomeProdutoServico);
}

// Each array is released under the record type that built it, so the types here must match those
// of the header's lists. PIS and COFINS share one type but have separate arrays.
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
    VB_TEXTO_LIBERA(copia, TamanhoNome, NomeProdutoServico);
}

// The base clears only the struct; the name and lists live outside it and would otherwise survive
// from the previous product.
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
    // A record of another type, or null, is ignored, and copying a record onto itself ends here
    // before any member is touched.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    // The base copy covers the struct alone, so a member missing from these lines would keep the
    // destination's old content.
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
    // The null test must come first, since r is null when the other record is of a different type.
    // The && chain then stops at the first difference, with the struct and the name compared
    // before the lists.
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
