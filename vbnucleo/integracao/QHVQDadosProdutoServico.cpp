/*
 * Converts one product between its C++ form, nine typed lists plus a string, and the flat record
 * exchanged with the library, where each of them is a length and a pointer to a block. CopiarPara
 * allocates those blocks, LiberaCopia releases them, and CopiarDe reads them without taking them
 * over. Clearing, copying and comparing cover the same ten members, so a new sub-list has to be
 * added to each of these six methods.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServico.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosProdutoServico::~CQHVQDadosProdutoServico() = default;

// Overwrites destino whole without looking at what it held: blocks it still carries must be
// released with LiberaCopia beforehand, or their pointers are lost.
void CQHVQDadosProdutoServico::CopiarPara(Dados* destino) const {
    // The record copy holds no pointer, so until filled below every carried
    // block of the destination is null and LiberaCopia may run on it.
    std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(Dados));
    // A step can throw after earlier ones have allocated. If InfoExtra is too long, up to eight
    // arrays already hang on destino and the handler has to release them.
    try {
        VQ_LISTA_PARA(destino, Grade, QuantidadeGrade, ListaGrade);
        VQ_LISTA_PARA(destino, ICMS, QuantidadeICMS, ListaICMS);
        VQ_LISTA_PARA(destino, IPI, QuantidadeIPI, ListaIPI);
        VQ_LISTA_PARA(destino, ISS, QuantidadeISS, ListaISS);
        VQ_LISTA_PARA(destino, PIS, QuantidadePIS, ListaPIS);
        VQ_LISTA_PARA(destino, COFINS, QuantidadeCOFINS, ListaCOFINS);
        VQ_LISTA_PARA(destino, Composicao, QuantidadeComposicao, ListaComposicao);
        VQ_LISTA_PARA(destino, InfoFiscal, QuantidadeInfoFiscal, ListaInfoFiscal);
        VQ_LISTA_PARA(destino, InfoExtra, QuantidadeInfoExtra, ListaInfoExtra);
        // Last step, so a refused name undoes all nine lists.
        VQ_TEXTO_PARA(destino, m_textoNomeProdutoServico, TamanhoNomeProdutoServico,
                      NomeProdutoServico);
    } catch (...) {
        LiberaCopia(*destino);
        // Passed on only after the release, so the caller gets the error together with a record
        // whose pointers are null and which can be filled again.
        throw;
    }
}

void CQHVQDadosProdutoServico::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    CQHVQDadosReg::CopiarDe(&recebido);
    // These lines clear the counts and pointers in this object's record, not in recebido, which
    // must keep them for the reads that follow. Without them the object would hold addresses of
    // blocks that the sender later frees.
    VQ_LISTA_ZERA(QuantidadeGrade, ListaGrade);
    VQ_LISTA_ZERA(QuantidadeICMS, ListaICMS);
    VQ_LISTA_ZERA(QuantidadeIPI, ListaIPI);
    VQ_LISTA_ZERA(QuantidadeISS, ListaISS);
    VQ_LISTA_ZERA(QuantidadePIS, ListaPIS);
    VQ_LISTA_ZERA(QuantidadeCOFINS, ListaCOFINS);
    VQ_LISTA_ZERA(QuantidadeComposicao, ListaComposicao);
    VQ_LISTA_ZERA(QuantidadeInfoFiscal, ListaInfoFiscal);
    VQ_LISTA_ZERA(QuantidadeInfoExtra, ListaInfoExtra);
    VQ_TEXTO_ZERA(TamanhoNomeProdutoServico, NomeProdutoServico);
    // This record copy keeps its counts and the name length at zero.
    VQ_LISTA_LE(&recebido, Grade, QuantidadeGrade, ListaGrade);
    VQ_LISTA_LE(&recebido, ICMS, QuantidadeICMS, ListaICMS);
    VQ_LISTA_LE(&recebido, IPI, QuantidadeIPI, ListaIPI);
    VQ_LISTA_LE(&recebido, ISS, QuantidadeISS, ListaISS);
    VQ_LISTA_LE(&recebido, PIS, QuantidadePIS, ListaPIS);
    VQ_LISTA_LE(&recebido, COFINS, QuantidadeCOFINS, ListaCOFINS);
    VQ_LISTA_LE(&recebido, Composicao, QuantidadeComposicao, ListaComposicao);
    VQ_LISTA_LE(&recebido, InfoFiscal, QuantidadeInfoFiscal, ListaInfoFiscal);
    VQ_LISTA_LE(&recebido, InfoExtra, QuantidadeInfoExtra, ListaInfoExtra);
    // The name ends up in a std::string of this object, so it outlives the received record's
    // buffer.
    VQ_TEXTO_LE(&recebido, m_textoNomeProdutoServico, NomeProdutoServico);
}

// Works on the record alone and needs no object. Each line must pair a list with its own count;
// since both are zeroed, a second call finds nothing left to free.
void CQHVQDadosProdutoServico::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeGrade, ListaGrade);
    VQ_LISTA_LIBERA(copia, QuantidadeICMS, ListaICMS);
    VQ_LISTA_LIBERA(copia, QuantidadeIPI, ListaIPI);
    VQ_LISTA_LIBERA(copia, QuantidadeISS, ListaISS);
    VQ_LISTA_LIBERA(copia, QuantidadePIS, ListaPIS);
    VQ_LISTA_LIBERA(copia, QuantidadeCOFINS, ListaCOFINS);
    VQ_LISTA_LIBERA(copia, QuantidadeComposicao, ListaComposicao);
    VQ_LISTA_LIBERA(copia, QuantidadeInfoFiscal, ListaInfoFiscal);
    VQ_LISTA_LIBERA(copia, QuantidadeInfoExtra, ListaInfoExtra);
    VQ_TEXTO_LIBERA(copia, TamanhoNomeProdutoServico, NomeProdutoServico);
}

void CQHVQDadosProdutoServico::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    // The lists and the name live outside the record copy, so clearing the base part does not
    // empty them.
    m_listaGrade.RemoveTodos();
    m_listaICMS.RemoveTodos();
    m_listaIPI.RemoveTodos();
    m_listaISS.RemoveTodos();
    m_listaPIS.RemoveTodos();
    m_listaCOFINS.RemoveTodos();
    m_listaComposicao.RemoveTodos();
    m_listaInfoFiscal.RemoveTodos();
    m_listaInfoExtra.RemoveTodos();
    m_textoNomeProdutoServico.clear();
}

void CQHVQDadosProdutoServico::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosProdutoServico*>(origem);
    // A null source or one of another type fails the cast and leaves this object unchanged, as
    // does copying from itself.
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaGrade = outro->m_listaGrade;
    m_listaICMS = outro->m_listaICMS;
    m_listaIPI = outro->m_listaIPI;
    m_listaISS = outro->m_listaISS;
    // PIS and COFINS share one element type, so the compiler would accept the two lists swapped
    // here or in OnIgual.
    m_listaPIS = outro->m_listaPIS;
    m_listaCOFINS = outro->m_listaCOFINS;
    m_listaComposicao = outro->m_listaComposicao;
    m_listaInfoFiscal = outro->m_listaInfoFiscal;
    m_listaInfoExtra = outro->m_listaInfoExtra;
    m_textoNomeProdutoServico = outro->m_textoNomeProdutoServico;
}

bool CQHVQDadosProdutoServico::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosProdutoServico*>(outro);
    // The cast result is tested first because the later terms dereference it; evaluation stops at
    // the first difference.
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<CQHVQDadosProdutoServicoGrade>::Igual(&m_listaGrade, &registro->m_listaGrade) &&
           T_Lista<CQHVQDadosProdutoServicoICMS>::Igual(&m_listaICMS, &registro->m_listaICMS) &&
           T_Lista<CQHVQDadosProdutoServicoIPI>::Igual(&m_listaIPI, &registro->m_listaIPI) &&
           T_Lista<CQHVQDadosProdutoServicoISS>::Igual(&m_listaISS, &registro->m_listaISS) &&
           T_Lista<CQHVQDadosProdutoServicoPisCofins>::Igual(&m_listaPIS, &registro->m_listaPIS) &&
           T_Lista<CQHVQDadosProdutoServicoPisCofins>::Igual(&m_listaCOFINS,
                                                             &registro->m_listaCOFINS) &&
           T_Lista<CQHVQDadosProdutoServicoComposicao>::Igual(&m_listaComposicao,
                                                              &registro->m_listaComposicao) &&
           T_Lista<CQHVQDadosProdutoServicoInfoFiscal>::Igual(&m_listaInfoFiscal,
                                                              &registro->m_listaInfoFiscal) &&
           T_Lista<CQHVQDadosProdutoServicoInfoExtra>::Igual(&m_listaInfoExtra,
                                                             &registro->m_listaInfoExtra) &&
           m_textoNomeProdutoServico == registro->m_textoNomeProdutoServico;
}
