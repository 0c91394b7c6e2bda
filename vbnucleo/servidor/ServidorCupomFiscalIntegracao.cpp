/*
 * Tills and the central base use different halves of this code. On a local base, the
 * SetIntegracaoBaseServidor operations take lists whose entries carry the central base's mark and
 * copy it into the matching day records. On the central base, EfetuaIntegracao and FuncaoGenerica
 * turn positions into composite keys for GeraIntegracaoCupomFiscal, while AtualizaStatusIntegracao
 * and GravaIntegracaoNotaFiscal write outcomes into the coupon header. The operations that touch
 * day files run PrologoIntegracao first, then open the day, read the record, change it and write
 * it back. Coupon headers get a new MD5 before going through indice_cupom_dia::GravaCabecalho;
 * cash movements and cheques are written directly.
 */
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

// How far coupons, cash movement totals and cheque withdrawals travelled:
// the marks of the till's records that the central base took, the hand-over
// of stored coupons to the ERP, and the ERP's answers written back.

#include <cstring>
#include <new>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/servidor/IndiceCupomDia.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

constexpr uint32_t kFuncaoIntegracao = 1;
// The cast through int32_t keeps the code negative where long has 64 bits: it becomes -2147467263
// and not 2147500033, so a test for r < 0 still sees a failure.
constexpr long kNaoImplementado = static_cast<int32_t>(0x80004001u);

// The keys of the positions that address a coupon, in order.
std::vector<uint64_t> ChavesDasPosicoes(uint32_t quantidade,
                                        const _REG_QH_POSICAO_CUPOMPS* posicoes) {
    std::vector<uint64_t> chaves;
    for (uint32_t i = 0; i < quantidade; ++i) {
        // A position without a day or a record number addresses no coupon and is dropped. The
        // result can therefore be shorter than quantidade: with three positions and the second one
        // zero, two keys come back. Callers must count with chaves.size().
        if (posicoes[i].DataPosicao == 0 || posicoes[i].Posicao == 0) continue;
        uint64_t chave = 0;
        CQHChaveComposta::GetListaChaveCompostaFromCupomFiscal(1, &posicoes[i], &chave);
        chaves.push_back(chave);
    }
    return chaves;
}

// An opening error of a day, as the marking operations report it.
long StatusAbertura(long r) {
    // Sets the failure bits over the opening result, so a positive result also reaches the caller
    // as a negative status: 2 becomes 0x80040002. The callers here stop on any result other than
    // 0.
    return r == 0 ? 0 : static_cast<int32_t>(0x80040000u | static_cast<uint32_t>(r));
}

}  // namespace

bool CServidorCupomFiscal::ConsisteIntegracaoLocalServidor(const CQHDadosCupom& cupom,
                                                           const REG_QH_CUPOM& reg) {
    // Only the situation is compared. A coupon uploaded as stored and cancelled on the till
    // meanwhile differs here, so the old upload does not mark the cancelled header as taken.
    return cupom.GetSituacao() == reg.Situacao;
}

bool CServidorCupomFiscal::ConsisteIntegracaoLocalServidor(
    const CQHDadosCupomMovimentoCaixa& movimento, const REG_QH_CUPOM_MOVIMENTO_CAIXA& reg) {
    // The total is compared exactly, in its integer form. If 10000 was uploaded and the till has
    // since accumulated 12500, the record does not match and is left unmarked.
    return movimento.GetVlrAcumulado().int64 == reg.VlrAcumulado.int64;
}

// Common start of the operations on day files. The base kind is checked before anything is set up,
// and the buffer must be initialised before CriaMarca receives it. Both objects belong to the
// caller, which declares the buffer first so that the mark is destroyed before it.
long CServidorCupomFiscal::PrologoIntegracao(bool baseLocal, CQHArqBufferCupom* buffer,
                                             CQHArqMarca* marca) const {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal() != baseLocal) return QH_E_TIPO_BASE;
    if (const long r = InicializaBuffer(buffer, baseLocal); r < 0) return r;
    return CriaMarca(marca, *buffer, baseLocal, MARCA_CUPOM);
}

// Entries are handled one by one and the first error ends the call, so the entries before it stay
// marked. A null list returns 0 once the prologue has passed.
long CServidorCupomFiscal::SetIntegracaoBaseServidor(T_Lista<CQHDadosCupom>* cupons) {
    CQHArqBufferCupom buffer;
    CQHArqMarca marca;
    if (const long r = PrologoIntegracao(true, &buffer, &marca); r < 0) return r;
    CQHGeradorMD5 md5;
    for (int i = 0; cupons != nullptr && i < cupons->GetQuantidade(); ++i) {
        const CQHDadosCupom& cupom = cupons->GetRef(i);
        if (cupom.GetIntegradoBaseCentral() == 0) continue;
        // The day is opened for each entry because one list may mix coupons of several days.
        if (const long r =
                buffer.AbrirPeriodo(static_cast<int32_t>(cupom.GetDataPosicao()), 'G', true);
            r != 0) {
            return StatusAbertura(r);
        }
        REG_QH_CUPOM reg;
        int64_t posicao = cupom.GetPosicao();
        if (const int e = buffer.ArqCupomCupom.LeRegistro(posicao, &reg); e != 0) {
            return StatusArquivo(e);
        }
        // Changed on the till after the upload: it goes up again.
        if (!ConsisteIntegracaoLocalServidor(cupom, reg)) continue;
        reg.IntegradoBaseCentral = 1;
        // The hash is taken over the whole record, so it must follow the last field change;
        // computed earlier, it would describe the old contents.
        md5.GravaMD5Registro(sizeof reg, &reg);
        if (const int e = indice_cupom_dia::GravaCabecalho(&buffer.ArqCupomCupom, reg, &posicao);
            e != 0) {
            return StatusArquivo(e);
        }
    }
    return 0;
}

long CServidorCupomFiscal::SetIntegracaoBaseServidorMovimentoCaixa(
    T_Lista<CQHDadosCupomMovimentoCaixa>* movimentos) {
    CQHArqBufferCupom buffer;
    CQHArqMarca marca;
    if (const long r = PrologoIntegracao(true, &buffer, &marca); r < 0) return r;
    for (int i = 0; movimentos != nullptr && i < movimentos->GetQuantidade(); ++i) {
        const CQHDadosCupomMovimentoCaixa& movimento = movimentos->GetRef(i);
        if (movimento.GetIntegradoBaseCentral() == 0) continue;
        if (const long r =
                buffer.AbrirPeriodo(static_cast<int32_t>(movimento.GetData()), 'G', true);
            r != 0) {
            return StatusAbertura(r);
        }
        const int64_t quantidade = buffer.ArqCupomMovimentoCaixa.GetQuantidadeRegistros();
        // A movement carries no record position here, so the whole day is scanned, from record 1
        // up to and including the last. Type, printer and accumulated value must all agree, and
        // the scan goes on after a match.
        for (int64_t p = 1; p <= quantidade; ++p) {
            REG_QH_CUPOM_MOVIMENTO_CAIXA reg;
            if (const int e = buffer.ArqCupomMovimentoCaixa.LeRegistro(p, &reg); e != 0) {
                return StatusArquivo(e);
            }
            if (reg.Tipo != movimento.GetTipo() || reg.PonteiroECF != movimento.GetPonteiroECF() ||
                !ConsisteIntegracaoLocalServidor(movimento, reg)) {
                continue;
            }
            reg.IntegradoBaseCentral = 1;
            // GravaRegistro takes a pointer to the index, so it gets a copy and the loop counter
            // stays out of its reach.
            int64_t posicao = p;
            if (const int e = buffer.ArqCupomMovimentoCaixa.GravaRegistro(&reg, &posicao); e != 0) {
                return StatusArquivo(e);
            }
        }
    }
    return 0;
}

long CServidorCupomFiscal::SetIntegracaoBaseServidorCheque(
    T_Lista<CQHDadosChequeRecebido>* cheques) {
    CQHArqBufferCupom buffer;
    CQHArqMarca marca;
    if (const long r = PrologoIntegracao(true, &buffer, &marca); r < 0) return r;
    for (int i = 0; cheques != nullptr && i < cheques->GetQuantidade(); ++i) {
        const CQHDadosChequeRecebido& cheque = cheques->GetRef(i);
        if (cheque.GetRetiradoBaseCentral() == 0) continue;
        if (const long r =
                buffer.AbrirPeriodo(static_cast<int32_t>(cheque.GetDataPosicao()), 'G', true);
            r != 0) {
            return StatusAbertura(r);
        }
        REG_QH_CUPOM_CHEQUE reg;
        int64_t posicao = cheque.GetPosicaoCheque();
        // The cheque is addressed directly by day and position. Reading it first lets the write
        // change the withdrawal flag alone and keep the other fields as stored.
        if (const int e = buffer.ArqCupomCheque.LeRegistro(posicao, &reg); e != 0) {
            return StatusArquivo(e);
        }
        reg.RetiradoBaseCentral = 1;
        if (const int e = buffer.ArqCupomCheque.GravaRegistro(&reg, &posicao); e != 0) {
            return StatusArquivo(e);
        }
    }
    return 0;
}

// Sends all the coupons in one request that asks for stock and finance together. It returns 0 on
// every path, so a refusal by the ERP does not reach the caller as an error.
long CServidorCupomFiscal::EfetuaIntegracao(uint32_t quantidade,
                                            const _REG_QH_POSICAO_CUPOMPS* posicoes) {
    // Only the central base hands coupons to the ERP.
    if (GetBaseLocal() || posicoes == nullptr) return 0;
    std::vector<uint64_t> chaves = ChavesDasPosicoes(quantidade, posicoes);
    if (chaves.empty()) return 0;
    _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido;
    std::memset(&pedido, 0, sizeof pedido);
    pedido.Quantidade = static_cast<uint32_t>(chaves.size());
    pedido.IntegrarEstoque = 1;
    pedido.IntegrarFinanceiro = 1;
    // The request only borrows the keys, so the vector must live until the call returns.
    pedido.ChavesCompostas = chaves.data();
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    // A coupon the ERP did not take keeps its flags at 0 and goes again later.
    GetConexoes()->GeraIntegracaoCupomFiscal(&pedido, &erros);
    LiberaListaIntegracaoErro(&erros);
    return 0;
}

// Runs the same hand-over for one kind at a time and, unlike EfetuaIntegracao, returns the ERP's
// status and error texts. The early returns leave *saida untouched.
long CServidorCupomFiscal::FuncaoGenerica(uint32_t funcao, _REG_QH_FUNCAO_GENERICAPS entrada,
                                          _REG_QH_FUNCAO_GENERICAPS** saida) {
    if (funcao != kFuncaoIntegracao) return kNaoImplementado;
    if (GetBaseLocal()) return 0;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (saida == nullptr) return E_INVALIDARG;

    // The block: count, kind (1 stock, else finance), then the positions from byte 8.
    uint32_t quantidade = 0;
    uint8_t tipo = 0;
    if (entrada.Dados == nullptr || entrada.Tamanho < 8) return 0;
    std::memcpy(&quantidade, entrada.Dados, sizeof quantidade);
    tipo = entrada.Dados[4];
    // Dividing gives the number of whole positions the block can hold, which bounds the count
    // before anything is allocated or copied. A block with room for two positions and a count of 3
    // is refused.
    const uint64_t cabem = (entrada.Tamanho - 8) / sizeof(_REG_QH_POSICAO_CUPOMPS);
    if (quantidade > cabem) return E_INVALIDARG;
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes(quantidade);
    if (quantidade > 0) {
        std::memcpy(posicoes.data(), entrada.Dados + 8,
                    quantidade * sizeof(_REG_QH_POSICAO_CUPOMPS));
    }
    std::vector<uint64_t> chaves = ChavesDasPosicoes(quantidade, posicoes.data());
    if (chaves.empty()) return 0;

    _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido;
    std::memset(&pedido, 0, sizeof pedido);
    pedido.Quantidade = static_cast<uint32_t>(chaves.size());
    if (tipo == 1) {
        pedido.IntegrarEstoque = 1;
    } else {
        pedido.IntegrarFinanceiro = 1;
    }
    pedido.ChavesCompostas = chaves.data();
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    const long status = GetConexoes()->GeraIntegracaoCupomFiscal(&pedido, &erros);

    // The caller receives this object through saida, even when there are no errors to report.
    auto* resposta = new (std::nothrow) _REG_QH_FUNCAO_GENERICAPS();
    if (resposta == nullptr) {
        LiberaListaIntegracaoErro(&erros);
        return E_OUTOFMEMORY;
    }
    *saida = resposta;
    if (erros.Quantidade == 0 || erros.Lista == nullptr) {
        LiberaListaIntegracaoErro(&erros);
        return status;
    }
    // Count, a zero word, then each error text with its own length.
    uint64_t tamanho = 8;
    // Texts lie back to back after the 8-byte head. Lengths 10 and 5 give 23 bytes, with the
    // second text starting at byte 18.
    for (uint32_t i = 0; i < erros.Quantidade; ++i) tamanho += erros.Lista[i].TamanhoMensagem;
    // The trailing parentheses zero the block, which supplies the zero word after the count and
    // the bytes of any missing message.
    auto* dados = new (std::nothrow) uint8_t[tamanho]();
    if (dados == nullptr) {
        LiberaListaIntegracaoErro(&erros);
        return E_OUTOFMEMORY;
    }
    std::memcpy(dados, &erros.Quantidade, sizeof erros.Quantidade);
    uint64_t onde = 8;
    for (uint32_t i = 0; i < erros.Quantidade; ++i) {
        const _REG_QH_INTEGRACAO_ERROPS& erro = erros.Lista[i];
        if (erro.Mensagem != nullptr)
            std::memcpy(dados + onde, erro.Mensagem, erro.TamanhoMensagem);
        // Advances for a null message too, so later texts stay at the offsets counted in tamanho.
        onde += erro.TamanhoMensagem;
    }
    resposta->Tamanho = static_cast<uint32_t>(tamanho);
    resposta->Dados = dados;
    LiberaListaIntegracaoErro(&erros);
    return status;
}

long CServidorCupomFiscal::AtualizaStatusIntegracao(
    uint32_t quantidade, const _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS* status) {
    CQHArqBufferCupom buffer;
    CQHArqMarca marca;
    if (const long r = PrologoIntegracao(false, &buffer, &marca); r < 0) return r;
    if (quantidade > 0 && status == nullptr) return E_INVALIDARG;
    CQHGeradorMD5 md5;
    long abertura = 0;
    uint64_t diaAnterior = 0;
    for (uint32_t i = 0; i < quantidade; ++i) {
        if (const long r = RenovaMarcaArquivos(i, MARCA_CUPOM, &marca, &buffer); r < 0) return r;
        const _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS& elemento = status[i];
        const uint64_t dia = CQHChaveComposta::GetPeriodo(elemento.ChaveCompostaCupomFiscal);
        int64_t posicao =
            static_cast<int64_t>(CQHChaveComposta::GetPosicao(elemento.ChaveCompostaCupomFiscal));
        // Files of the previous day are closed before another day is opened. For days 10, 10, 11
        // this happens once, before the third element; on the first pass nothing has been opened
        // yet.
        if (i > 0 && dia != diaAnterior) {
            if (const long r = buffer.Fechar(); r < 0) return r;
        }
        diaAnterior = dia;
        abertura = buffer.AbrirPeriodo(static_cast<int32_t>(dia), 'G', true);
        // Only a negative result stops here; a positive one is kept, and the last one becomes the
        // return value.
        if (abertura < 0) return abertura;
        REG_QH_CUPOM reg;
        if (const int e = buffer.ArqCupomCupom.LeRegistro(posicao, &reg); e != 0) {
            return StatusArquivo(e);
        }
        reg.ChaveCompostaIntegracao = elemento.ChaveCompostaIntegracao;
        // Each flag changes only when its Altera field asks for it, so an answer about stock alone
        // keeps the stored finance flag. The integration key above is replaced every time.
        if (elemento.AlteraIntegradoFinanceiro != 0)
            reg.IntegradoFinanceiro = elemento.IntegradoFinanceiro;
        if (elemento.AlteraIntegradoEstoque != 0) reg.IntegradoEstoque = elemento.IntegradoEstoque;
        md5.GravaMD5Registro(sizeof reg, &reg);
        if (const int e = indice_cupom_dia::GravaCabecalho(&buffer.ArqCupomCupom, reg, &posicao);
            e != 0) {
            return StatusArquivo(e);
        }
    }
    return abertura;
}

long CServidorCupomFiscal::GravaIntegracaoNotaFiscal(_REG_QH_POSICAO_CUPOMPS posicao,
                                                     _REG_QH_CUPOM_NOTA_FISCALPS nota) {
    CQHArqBufferCupom buffer;
    CQHArqMarca marca;
    if (const long r = PrologoIntegracao(false, &buffer, &marca); r < 0) return r;
    if (const long r = buffer.AbrirPeriodo(static_cast<int32_t>(posicao.DataPosicao), 'G', true);
        r != 0) {
        return StatusAbertura(r);
    }
    REG_QH_CUPOM reg;
    int64_t indice = posicao.Posicao;
    // The header is read before the nota is written, so a position that cannot be read ends the
    // call with no nota record added.
    if (const int e = buffer.ArqCupomCupom.LeRegistro(indice, &reg); e != 0)
        return StatusArquivo(e);
    REG_QH_CUPOM_NOTA_FISCAL disco;
    PsToReg(nota, &disco);
    int64_t posicaoNota = 0;
    // The nota goes first because the header needs its position, which comes back in posicaoNota.
    // A stop between the two writes leaves the header as it was, not pointing at a record that
    // does not exist.
    if (const int e = buffer.ArqCupomNotaFiscal.GravaRegistro(&disco, &posicaoNota); e != 0) {
        return StatusArquivo(e);
    }
    reg.PonteiroNotaFiscal = static_cast<uint32_t>(posicaoNota);
    reg.NotaFiscalGerada = 1;
    reg.Situacao = CQHDadosCupom::kSituacaoNotaFiscal;
    CQHGeradorMD5 md5;
    md5.GravaMD5Registro(sizeof reg, &reg);
    if (const int e = indice_cupom_dia::GravaCabecalho(&buffer.ArqCupomCupom, reg, &indice); e != 0)
        return StatusArquivo(e);
    return 0;
}
