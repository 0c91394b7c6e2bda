// Fiscal-file data, natures of operation and the queries that answer them,
// the invoice list and the supplier.

#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

#include <cstring>
#include <new>

#include "vbnucleo/base/FuncoesData.h"
#include "vbnucleo/integracao/ConversoesVelmo.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"

using namespace conversao_velmo;

namespace {

// The queries below answer with a bool and leave their code in erro. A code that is not negative
// is replaced by E_FAIL, because callers recognise failure only by the sign.
int32_t Falha(const CQHDadosErro& erro) {
    const int32_t hr = erro.GetHr();
    return hr < 0 ? hr : static_cast<int32_t>(E_FAIL);
}

}  // namespace

// Fills the text fields alone. The two lists and their counts are left at zero for
// ConverteAtoCotepe, which must therefore call this first: the clearing here would wipe lists
// already attached.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_DADOS_ATO_COTEPE_V01& o,
                                       _REG_QH_DADOS_ATO_COTEPEPS* destino) {
    Zera(destino);
    CopiaTexto(destino->NomeFantasia, o.NomeFantasia);
    CopiaTexto(destino->InscricaoSuframa, o.InscricaoSuframa);
    CopiaTexto(destino->CodigoICMS, o.CodigoICMS);
    CopiaTexto(destino->CodigoISSQN, o.CodigoISSQN);
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_CONTABILISTA_V01& o,
                                       _REG_QH_CONTABILISTAPS* destino) {
    Zera(destino);
    destino->CodigoMunicipioIBGE = o.CodigoMunicipioIBGE;
    CopiaTexto(destino->Nome, o.Nome);
    CopiaTexto(destino->CPF, o.CPF);
    CopiaTexto(destino->CNPJ, o.CNPJ);
    CopiaTexto(destino->CRC, o.CRC);
    CopiaTexto(destino->CEP, o.CEP);
    CopiaTexto(destino->Endereco, o.Endereco);
    CopiaTexto(destino->NumeroEndereco, o.NumeroEndereco);
    CopiaTexto(destino->ComplementoEndereco, o.ComplementoEndereco);
    CopiaTexto(destino->Bairro, o.Bairro);
    CopiaTexto(destino->NomeCidade, o.NomeCidade);
    CopiaTexto(destino->UF, o.UF);
    CopiaTexto(destino->Telefone, o.Telefone);
    CopiaTexto(destino->Fax, o.Fax);
    CopiaTexto(destino->Email, o.Email);
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01& o,
                                       _REG_QH_CONTRIBUINTE_SUBSTITUTOPS* destino) {
    Zera(destino);
    destino->DataInclusaoAlteracao = DataLocal(o.DataInclusaoAlteracao);
    CopiaTexto(destino->UF, o.UF);
    CopiaTexto(destino->InscricaoEstadual, o.InscricaoEstadual);
}

// The ERP's branch and nature pointers are kept as they come, in the fields meant for ERP values.
// No look-up is made, so the conversion can't fail.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_NATUREZA_OPERACAO_V01& o,
                                       _REG_QH_NATUREZA_OPERACAOPS* destino) {
    Zera(destino);
    // The local branch (offset 0) needs a search by ERP branch that the data
    // facade does not offer yet: it stays 0, as after a failed search.
    destino->PonteiroVelmoFilial = o.Filial;
    destino->PonteiroVelmoNatureza = o.PonteiroNatureza;
    CopiaTexto(destino->Classificacao, o.Classificacao);
    CopiaTexto(destino->Nome, o.Nome);
    CopiaTexto(destino->CFOP, o.CFOP);
    CopiaTexto(destino->CFPS, o.CFPS);
    CopiaTexto(destino->DescricaoLegal, o.DescricaoLegal);
}

// Can throw: the date calculation raises an exception for a date that it can't hold, and
// GetNaturezaOperacao turns that into an error code. Another caller needs the same guard. Without
// a date in the filter, erp->Data stays 0 from the clearing.
void CQHAtualizaDadosVelmo::MontaFiltroNatureza(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS& filtro,
                                                uint16_t filialVelmo, FiltroNaturezaVelmo* erp) {
    std::memset(erp, 0, sizeof *erp);
    erp->Filial = filialVelmo;
    erp->PonteiroNatureza = filtro.PonteiroVelmoCFOP;
    if (filtro.Data != 0) {
        // The date is a number read as year, month, day, and is taken apart from the right:
        // 20270210 gives day 10, month 2 and year 27, the century being dropped. Note the order of
        // the arguments below: year, day, month.
        const int dia = static_cast<int>(filtro.Data % 100);
        const int mes = static_cast<int>(filtro.Data / 100 % 100);
        const int ano = static_cast<int>(filtro.Data / 10000 % 100);
        // A two-digit year is read in the sliding window: 2027 stays 2027.
        erp->Data = CalculaDataCompacta(ano, dia, mes);
    }
    CopiaTexto(erp->Classificacao, filtro.CodigoCFOP);
}

// Returns the invoices in an array that belongs to the caller, also when the result is negative.
// Quantidade counts only the invoices converted in full, so it can be smaller than the number
// allocated; elements past it must not be read as invoices.
int32_t CQHAtualizaDadosVelmo::BuscaListaNotaFiscal(const uint8_t* filtro,
                                                    _REG_QH_LISTA_NOTA_FISCALPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
    T_Lista<CQHVQDadosNotaFiscal> notas;
    if (!conexao.GetListaNotasFiscais(&erro, filtro, &notas)) return Falha(erro);
    const int quantidade = notas.GetQuantidade();
    if (quantidade <= 0) return 0;
    // Flag byte 18 of the filter: keep what was converted when a later
    // invoice cannot be.
    const bool parcial = filtro[kOffsetParcialFiltroNotaFiscal] != 0;
    auto* array = new (std::nothrow) _REG_QH_NOTA_FISCALPS[quantidade]();
    // The partial flag covers a lack of memory as well: the caller then gets success with an empty
    // list.
    if (array == nullptr) return parcial ? 0 : HR_SEM_MEMORIA;
    // Attached before the first conversion, so each exit from the loop leaves the caller holding
    // the array.
    lista->Lista = array;
    for (int i = 0; i < quantidade; ++i) {
        const CQHVQDadosNotaFiscal& nota = notas.GetRef(i);
        _REG_QH_NOTA_FISCALPS* destino = &array[i];
        DadosToReg(&nota, destino);
        int32_t resultado = ConverteListaItensNotaFiscal(nota, destino);
        // Each step runs only if the one before it succeeded, so resultado keeps the first failure
        // and a later step can't overwrite it.
        if (resultado >= 0) resultado = ConverteListaFaturasNotaFiscal(nota, destino);
        if (resultado >= 0) resultado = ConverteListaMensagensNFeNotaFiscal(nota, destino);
        if (resultado >= 0) resultado = ConverteListaBytesDanfeNotaFiscal(nota, destino);
        if (resultado < 0) {
            // The half-converted invoice is not counted: its arrays go now.
            _REG_QH_LISTA_NOTA_FISCALPS uma{1, destino};
            LiberaListaNotaFiscal(&uma);
            return parcial ? 0 : resultado;
        }
        // Raised only after all four lists are converted. If the third of five invoices fails, the
        // count stays at 2 and elements 0 and 1 are complete; the return is 0 with the partial
        // flag and the failure code without it.
        lista->Quantidade = static_cast<uint32_t>(i + 1);
    }
    return 0;
}

// The branch goes to the ERP exactly as the caller gives it, with no local look-up. The record is
// cleared first, so a failed connection or query leaves it empty.
int32_t CQHAtualizaDadosVelmo::GetDadosAtoCotepe(uint32_t filial,
                                                 _REG_QH_DADOS_ATO_COTEPEPS* dados) {
    Zera(dados);
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
    CQHVQDadosAtoCotepe resposta;
    if (!conexao.GetDadosAtoCotepe(&erro, filial, &resposta)) return Falha(erro);
    return ConverteAtoCotepe(resposta, dados);
}

// Separate from the query, so an answer can be converted without a connection. The caller owns
// both arrays, and also has to release the accountants when memory runs out for the substitute
// taxpayers, since that list is already attached by then.
int32_t CQHAtualizaDadosVelmo::ConverteAtoCotepe(const CQHVQDadosAtoCotepe& resposta,
                                                 _REG_QH_DADOS_ATO_COTEPEPS* dados) {
    DadosToReg(resposta.GetDados(), dados);
    const int contabilistas = resposta.GetQuantidadeContabilista();
    // The count is one byte: more accountants than it can name are refused
    // rather than cut without a word.
    if (contabilistas > 255) return HR_MUITOS_CONTABILISTAS;
    if (contabilistas > 0) {
        // The check above keeps the value between 1 and 255, so the cast loses nothing; 256 would
        // have become 0.
        dados->QuantidadeContabilista = static_cast<uint8_t>(contabilistas);
        auto* array = new (std::nothrow) _REG_QH_CONTABILISTAPS[contabilistas]();
        if (array == nullptr) return HR_SEM_MEMORIA;
        for (int i = 0; i < contabilistas; ++i)
            DadosToReg(resposta.GetRefContabilista(i).GetDados(), &array[i]);
        dados->ListaContabilista = array;
    }
    const int contribuintes = resposta.GetQuantidadeContribuinte();
    if (contribuintes > 0) {
        // This count is 32 bits wide, so it needs no upper limit like the one for the accountants.
        dados->QuantidadeContribuinteSubstituto = static_cast<uint32_t>(contribuintes);
        auto* array = new (std::nothrow) _REG_QH_CONTRIBUINTE_SUBSTITUTOPS[contribuintes]();
        if (array == nullptr) return HR_SEM_MEMORIA;
        for (int i = 0; i < contribuintes; ++i)
            DadosToReg(resposta.GetRefContribuinte(i).GetDados(), &array[i]);
        dados->ListaContribuinteSubstituto = array;
    }
    return 0;
}

// A supplier is fetched through the ERP's customer query and converted into a customer record. The
// code is passed on as it comes, without a search in the local data.
int32_t CQHAtualizaDadosVelmo::GetFornecedor(uint32_t codigo, REG_QH_CLIENTE* fornecedor) {
    Zera(fornecedor);
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
    CQHVQDadosCliente resposta;
    if (!conexao.GetCliente(&erro, codigo, &resposta)) return Falha(erro);
    DadosToReg(resposta.GetDados(), fornecedor);
    return 0;
}

// Turns the local branch into the ERP's, builds the ERP filter, queries and converts. The filter
// is complete before the query is sent, so a bad branch or date never reaches the ERP, and
// natureza stays cleared on those exits.
int32_t CQHAtualizaDadosVelmo::GetNaturezaOperacao(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS& filtro,
                                                   _REG_QH_NATUREZA_OPERACAOPS* natureza) {
    Zera(natureza);
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
    uint16_t filialVelmo = 0;
    // Stays 0 when the filter names no branch. In that case the look-up is skipped and the ERP is
    // asked with branch 0.
    long lido = 0;
    if (filtro.PonteiroFilial != 0) {
        CQHDadosFilial filial;
        lido = GetConexoes()->LeBufferFilial(filtro.PonteiroFilial, &filial);
        if (lido < 0) return static_cast<int32_t>(lido);
        filialVelmo = static_cast<uint16_t>(filial.GetPonteiroVelmoFilial());
    }
    FiltroNaturezaVelmo erp;
    // Callers expect a result code, so the exception from the date calculation must not leave this
    // method.
    try {
        MontaFiltroNatureza(filtro, filialVelmo, &erp);
    } catch (...) {
        // A date the window cannot hold is refused, never folded.
        return static_cast<int32_t>(E_INVALIDARG);
    }
    CQHVQDadosNaturezaOperacao resposta;
    if (!conexao.GetNaturezaOperacao(&erro, &erp, &resposta)) return Falha(erro);
    DadosToReg(resposta.GetDados(), natureza);
    // The branch look-up's non-negative code is passed on to the caller, so a success is not
    // necessarily 0.
    return static_cast<int32_t>(lido);
}
