/*
 * Writes and searches the money side of the stored coupons, working on one day's files at a time.
 * The list writers take the lock mark once, after the buffer is initialised, renew it between
 * entries and leave each entry to a single-entry writer that opens the day and does the search and
 * the write. Cash totals are searched straight in their own day files; the cheque and form
 * searches get coupon positions from BuscaPonteiros and read the coupons through LeCupomDoDia. The
 * searches gather results in a container first, because the list handed to the caller is allocated
 * once, at its final size.
 */
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

// Cash movement totals per printer, day and kind; cheque withdrawals marked
// on the cheques of the coupons; payment totals per form over a period.

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/servidor/DiasMovimento.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The movement total file, which a day may lack while it has coupons.
constexpr uint64_t kArquivoMovimentoCaixa = 0x2000;
constexpr uint8_t kPagamentoCheque = 2;

// The first total of the day with that kind and printer: its position, or 0.
long EncontraTotal(CQHArqBufferCupom* buffer, uint8_t tipo, uint32_t ecf, int64_t* posicao,
                   REG_QH_CUPOM_MOVIMENTO_CAIXA* reg) {
    *posicao = 0;
    // Records are numbered from 1, which leaves 0 free to mean that no total was found.
    const int64_t quantidade = buffer->ArqCupomMovimentoCaixa.GetQuantidadeRegistros();
    for (int64_t i = 1; i <= quantidade; ++i) {
        if (const int e = buffer->ArqCupomMovimentoCaixa.LeRegistro(i, reg); e != 0) {
            return StatusArquivo(e);
        }
        // On a miss `reg` still holds the last record read, so a caller has to look at `posicao`
        // before using it.
        if (reg->Tipo == tipo && reg->PonteiroECF == ecf) {
            *posicao = i;
            return 0;
        }
    }
    return 0;
}

// What a payment line gave to the instalments it names, and the part of that
// which settled them. Several lines may share an instalment (cash and card on
// a cash sale), so each counts only its own entries; `aberto` holds what is
// still open of each instalment and shrinks by the settled part, which leaves
// the change out.
struct ParteParcelas {
    int64_t recebido = 0;
    int64_t baixado = 0;
};

// Lines must be passed in list order, since each takes from what the earlier ones left open. With
// an instalment of 1000, a cash line of 600 gives 600 received and 600 settled and leaves 400
// open; a card line of 500 then gives 500 received and 400 settled, the other 100 being change.
ParteParcelas ParteDasParcelas(const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& forma,
                               std::vector<int64_t>& aberto) {
    ParteParcelas parte;
    for (uint32_t p = 0; forma.ListaIndiceParcela != nullptr && p < forma.QuantidadeIndiceParcela;
         ++p) {
        const _REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS& entrada = forma.ListaIndiceParcela[p];
        // An index past the payment's instalments names nothing.
        if (entrada.IndiceParcela >= aberto.size()) continue;
        int64_t& resta = aberto[entrada.IndiceParcela];
        const int64_t valor = entrada.VlrRecebidoParcela.int64;
        const int64_t baixado = std::min(valor, resta);
        parte.recebido += valor;
        parte.baixado += baixado;
        resta -= baixado;
    }
    return parte;
}

}  // namespace

// Keeps one total per kind and printer in a day: an existing record is overwritten, otherwise one
// is appended. With 5000 stored and 1200 coming in, the record becomes 6200 when `acumula` is true
// and 1200 when it is false. The caller must hold the mark, because the search and the write are
// separate steps. On success the status of the opening is returned rather than 0, so a positive
// one gets through.
long CServidorCupomFiscal::GravaMovimentoCaixa(const _REG_QH_CUPOM_MOVIMENTO_CAIXAPS& movimento,
                                               _REG_QH_POSICAO_CUPOMPS* resultado,
                                               CQHArqBufferCupom* buffer, bool acumula) {
    std::memset(resultado, 0, sizeof *resultado);
    const long abertura = buffer->AbrirPeriodo(static_cast<int32_t>(movimento.Data), 'G', true);
    if (abertura < 0) return abertura;
    int64_t posicao = 0;
    REG_QH_CUPOM_MOVIMENTO_CAIXA achado;
    if (const long r =
            EncontraTotal(buffer, movimento.Tipo, movimento.PonteiroECF, &posicao, &achado);
        r < 0) {
        return r;
    }
    REG_QH_CUPOM_MOVIMENTO_CAIXA reg;
    // Zeroes the padding and the fields not set below, so no leftover stack bytes reach the file.
    std::memset(&reg, 0, sizeof reg);
    reg.VlrAcumulado = movimento.VlrAcumulado;
    // `achado` means something only when a position was found; on a first total the incoming
    // amount stands alone.
    if (acumula && posicao != 0) reg.VlrAcumulado.int64 += achado.VlrAcumulado.int64;
    reg.PonteiroECF = movimento.PonteiroECF;
    reg.Data = movimento.Data;
    reg.Tipo = movimento.Tipo;
    // A total written on a local base is marked as not yet integrated, even when it replaces one
    // that was, so the SomenteNaoIntegradoBaseCentral filter finds it again.
    reg.IntegradoBaseCentral = GetBaseLocal() ? 0 : 1;
    if (const int e = buffer->ArqCupomMovimentoCaixa.GravaRegistro(&reg, &posicao); e != 0) {
        return StatusArquivo(e);
    }
    resultado->DataPosicao = movimento.Data;
    resultado->Posicao = static_cast<uint32_t>(posicao);
    return abertura;
}

// Reading the old total and writing the sum both happen while the mark is held; without it, two
// callers adding at once could start from the same old amount and one addition would be lost.
long CServidorCupomFiscal::AcumulaMovimentoCaixa(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS movimento) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferCupom buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_CUPOM); r < 0) return r;
    _REG_QH_POSICAO_CUPOMPS resultado{};
    return GravaMovimentoCaixa(movimento, &resultado, &buffer, true);
}

// Runs on the central base alone and replaces totals instead of adding, so sending the same list
// again leaves the same amounts.
long CServidorCupomFiscal::GravaListaMovimentoCaixa(
    uint32_t quantidade, const _REG_QH_CUPOM_MOVIMENTO_CAIXAPS* movimentos,
    _REG_QH_POSICAO_CUPOMPS* resultados) {
    // Cleared before the checks, so entries that are not reached show position 0 to the caller.
    if (resultados != nullptr && quantidade > 0) {
        std::memset(resultados, 0, sizeof *resultados * quantidade);
    }
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    if (quantidade > 0 && (movimentos == nullptr || resultados == nullptr)) return E_INVALIDARG;
    CQHArqBufferCupom buffer;
    if (const long r = InicializaBuffer(&buffer, false); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, false, MARCA_CUPOM); r < 0) return r;
    long status = 0;
    for (uint32_t i = 0; i < quantidade; ++i) {
        // Called before an entry opens its files, so a renewal falls between entries and not in
        // the middle of one.
        if (const long r = RenovaMarcaArquivos(i, MARCA_CUPOM, &marca, &buffer); r < 0) return r;
        _REG_QH_POSICAO_CUPOMPS resultado{};
        status = GravaMovimentoCaixa(movimentos[i], &resultado, &buffer, false);
        if (status < 0) return status;
        // Copied after success: if the third entry fails, the first two hold their positions and
        // the rest stay zero.
        resultados[i] = resultado;
    }
    return status;
}

bool CServidorCupomFiscal::VerificaFiltroMovimentoCaixa(
    const _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
    const T_Lista<CQHDadosEmissorECF>* impressoras, const REG_QH_CUPOM_MOVIMENTO_CAIXA& reg) {
    // The kind is tested as a bit mask, with 0 for no restriction: with filter 6, records of kind
    // 2 or 4 pass, while kind 3 fails because 3 & ~6 leaves 1.
    if (filtro.Tipo != 0 && (reg.Tipo & ~filtro.Tipo) != 0) return false;
    if (filtro.PonteiroECF != 0 && reg.PonteiroECF != filtro.PonteiroECF) return false;
    // The branch is matched through the printers loaded for it, since the test on the record
    // itself has just a printer to go by; an empty or null list lets nothing pass.
    if (filtro.PonteiroFilial != 0) {
        bool daFilial = false;
        for (int i = 0; impressoras != nullptr && i < impressoras->GetQuantidade(); ++i) {
            if (impressoras->GetRef(i).GetPonteiroECF() == reg.PonteiroECF) {
                daFilial = true;
                break;
            }
        }
        if (!daFilial) return false;
    }
    if (filtro.SomenteNaoIntegradoBaseCentral != 0 && reg.IntegradoBaseCentral != 0) return false;
    return true;
}

long CServidorCupomFiscal::BuscaListaMovimentoCaixa(
    _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtro,
    _REG_QH_LISTA_CUPOM_MOVIMENTO_CAIXAPS* resultado) {
    resultado->Quantidade = 0;
    resultado->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferCupom buffer;
    long status = InicializaBuffer(&buffer);
    if (status < 0) return status;

    T_Lista<CQHDadosEmissorECF> impressoras;
    if (filtro.PonteiroECF != 0 || filtro.PonteiroFilial != 0) {
        _REG_QH_FILTRO_EMISSOR_ECFPS filtroECF;
        std::memset(&filtroECF, 0, sizeof filtroECF);
        filtroECF.PonteiroFilial = filtro.PonteiroFilial;
        filtroECF.PonteiroECF = filtro.PonteiroECF;
        if (const long r = GetConexoes()->BuscaEmissorECF(filtroECF, &impressoras, 1); r < 0) {
            return r;
        }
    }

    const uint32_t inicio =
        filtro.DataInicial != 0 ? filtro.DataInicial : dias_movimento::kPrimeiroDia;
    const uint32_t fim = filtro.DataFinal != 0 ? filtro.DataFinal : dias_movimento::kUltimoDia;
    std::vector<_REG_QH_CUPOM_MOVIMENTO_CAIXAPS> achados;
    // Walks the days that have a file rather than the calendar, so a period left open by zero
    // dates costs no more than the stored days.
    for (const uint32_t dia : dias_movimento::DiasComArquivo(
             buffer.Arquivos.GetArqCupomMovimentoCaixa(buffer.Replicado, false), inicio, fim)) {
        // Looked at before the opening, because a failed AbrirPeriodo ends the whole search, while
        // a day without totals is just passed over.
        if (buffer.ExisteArquivo(kArquivoMovimentoCaixa, static_cast<int32_t>(dia), true) == 0) {
            continue;
        }
        status = buffer.AbrirPeriodo(static_cast<int32_t>(dia), 'L', true);
        if (status < 0) return status;
        const int64_t quantidade = buffer.ArqCupomMovimentoCaixa.GetQuantidadeRegistros();
        for (int64_t i = 1; i <= quantidade; ++i) {
            REG_QH_CUPOM_MOVIMENTO_CAIXA reg;
            if (const int e = buffer.ArqCupomMovimentoCaixa.LeRegistro(i, &reg); e != 0) {
                return StatusArquivo(e);
            }
            if (!VerificaFiltroMovimentoCaixa(filtro, &impressoras, reg)) continue;
            _REG_QH_CUPOM_MOVIMENTO_CAIXAPS ps;
            RegToPs(reg, &ps);
            achados.push_back(ps);
        }
    }
    if (const long r = AlocaLista(resultado, static_cast<uint32_t>(achados.size())); r < 0)
        return r;
    std::copy(achados.begin(), achados.end(), resultado->Lista);
    return status;
}

// Finds the coupon by printer and COO, then follows positions to the cheque. With
// PonteiroPagamento 20 and IdxPagamento 1, payment record 21 is read; if its
// PonteiroListaFormaPagamento is 35 and IdxFormaPagamento is 0, form 35 is read, and its
// PonteiroDadosCheque names the cheque to rewrite. This rests on the payments and forms of a
// coupon being stored consecutively.
long CServidorCupomFiscal::GravaRetiradaCheque(const _REG_QH_CHEQUE_RECEBIDOPS& cheque,
                                               _REG_QH_POSICAO_CUPOMPS* resultado,
                                               CQHArqBufferCupom* buffer) {
    std::memset(resultado, 0, sizeof *resultado);
    const long abertura = buffer->AbrirPeriodo(static_cast<int32_t>(cheque.DataPosicao), 'G', true);
    if (abertura < 0) return abertura;

    REG_QH_CUPOM cupom;
    bool achou = false;
    const int64_t quantidade = buffer->ArqCupomCupom.GetQuantidadeRegistros();
    for (int64_t i = 1; i <= quantidade && !achou; ++i) {
        if (const int e = buffer->ArqCupomCupom.LeRegistro(i, &cupom); e != 0) {
            return StatusArquivo(e);
        }
        // Deleted coupons are passed over, so a live coupon with the same number is the one found.
        // A match also ends the loop before another read, which keeps the record in `cupom`.
        achou = cupom.Excluido == 0 && cupom.PonteiroEmissorECF == cheque.PonteiroEmissorECF &&
                cupom.NumeroCOO == cheque.NumeroCOO;
    }
    // A missing coupon is not an error: the status is that of the opening and `resultado` stays
    // zero, which is how the caller can tell.
    if (!achou) return abertura;

    REG_QH_CUPOM_PAGAMENTO pagamento;
    // The sum is made in 64 bits, so a large 32-bit position plus an index cannot wrap round to
    // another record.
    int e = buffer->ArqCupomPagamento.LeRegistro(
        int64_t{cupom.PonteiroPagamento} + cheque.IdxPagamento, &pagamento);
    if (e != 0) return StatusArquivo(e);
    REG_QH_CUPOM_FORMA_PAGAMENTO forma;
    e = buffer->ArqCupomFormaPagto.LeRegistro(
        int64_t{pagamento.PonteiroListaFormaPagamento} + cheque.IdxFormaPagamento, &forma);
    if (e != 0) return StatusArquivo(e);
    REG_QH_CUPOM_CHEQUE reg;
    if (e = buffer->ArqCupomCheque.LeRegistro(forma.PonteiroDadosCheque, &reg); e != 0) {
        return StatusArquivo(e);
    }
    // The withdrawal fields are changed on the record just read, so the amount, bank data and text
    // positions are written back as they were.
    reg.DataRetirada = cheque.DataRetirada;
    reg.HoraRetirada = cheque.HoraRetirada;
    reg.PonteiroUsuario = cheque.PonteiroUsuario;
    reg.Retirado = cheque.Retirado;
    reg.RetiradoBaseCentral = GetBaseLocal() ? 0 : 1;
    int64_t posicao = forma.PonteiroDadosCheque;
    if (e = buffer->ArqCupomCheque.GravaRegistro(&reg, &posicao); e != 0) return StatusArquivo(e);
    resultado->DataPosicao = cheque.DataPosicao;
    resultado->Posicao = forma.PonteiroDadosCheque;
    return abertura;
}

long CServidorCupomFiscal::GravaListaRetiradaCheque(uint32_t quantidade,
                                                    const _REG_QH_CHEQUE_RECEBIDOPS* cheques,
                                                    _REG_QH_POSICAO_CUPOMPS* resultados) {
    if (resultados != nullptr && quantidade > 0) {
        std::memset(resultados, 0, sizeof *resultados * quantidade);
    }
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (quantidade > 0 && (cheques == nullptr || resultados == nullptr)) return E_INVALIDARG;
    // The renewal retakes the lock where the buffer writes: the replicated
    // folder on a till, the company's folder on the central base.
    CQHArqBufferCupom buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_CUPOM); r < 0) return r;
    long status = 0;
    for (uint32_t i = 0; i < quantidade; ++i) {
        if (const long r = RenovaMarcaArquivos(i, MARCA_CUPOM, &marca, &buffer); r < 0) return r;
        _REG_QH_POSICAO_CUPOMPS resultado{};
        status = GravaRetiradaCheque(cheques[i], &resultado, &buffer);
        if (status < 0) return status;
        // A cheque whose coupon is not found does not stop the list: its result stays zero and the
        // loop goes on.
        resultados[i] = resultado;
    }
    return status;
}

bool CServidorCupomFiscal::VerificaFiltroChequeRecebido(
    const _REG_QH_FILTRO_CHEQUE_RECEBIDOPS& filtro, const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& forma) {
    if (filtro.PagamentoCancelado != 0 && forma.PagamentoCancelado != filtro.PagamentoCancelado) {
        return false;
    }
    if (forma.TipoPagamento != kPagamentoCheque) return false;
    // BuscaListaChequeRecebido relies on this test when it reads ListaDadosCheque[0] without
    // checking again.
    if (forma.QuantidadeDadosCheque == 0 || forma.ListaDadosCheque == nullptr) return false;
    const _REG_QH_CUPOM_CHEQUEPS& cheque = forma.ListaDadosCheque[0];
    // Three settings: 0 takes both, 1 asks for withdrawn cheques, and another value, such as 2,
    // for those not withdrawn.
    if (filtro.Retirado == 1 && cheque.Retirado == 0) return false;
    if (filtro.Retirado != 0 && filtro.Retirado != 1 && cheque.Retirado != 0) return false;
    if (filtro.PonteiroUsuario != 0 && cheque.PonteiroUsuario != filtro.PonteiroUsuario)
        return false;
    if (filtro.SomenteNaoIntegradoBaseCentral != 0 && cheque.RetiradoBaseCentral != 0) return false;
    return true;
}

// Returns 0 with `cupom` untouched when the day has no header file, so callers must zero the
// struct before and treat null lists as nothing found. Positions for days 10, 10 and 11 open files
// twice; ungrouped positions would still be read from the right day, just with more openings.
long CServidorCupomFiscal::LeCupomDoDia(const _REG_QH_LISTA_POSICAO_CUPOMPS& posicoes,
                                        uint32_t i, _REG_QH_CUPOMPS* cupom, uint32_t flags,
                                        CQHArqBufferCupom* buffer) {
    const _REG_QH_POSICAO_CUPOMPS& posicao = posicoes.Lista[i];
    // Positions come grouped by day: its files are opened once for its run,
    // and stay open only while the walk that owns the buffer lasts.
    if (i == 0 || posicao.DataPosicao != posicoes.Lista[i - 1].DataPosicao ||
        !buffer->EstaAberto()) {
        // The EstaAberto test also makes a later position of a day that could not be opened try
        // again instead of reading from closed files.
        const long aberto = AbreDiaLeitura(posicao.DataPosicao, buffer);
        if (aberto <= 0) {
            // A day without its header file holds no coupon to read.
            buffer->Fechar();
            return aberto;
        }
    }
    return LeCupomFiscal(posicao, cupom, flags, buffer);
}

long CServidorCupomFiscal::BuscaListaChequeRecebido(_REG_QH_FILTRO_CHEQUE_RECEBIDOPS filtro,
                                                    _REG_QH_LISTA_CHEQUE_RECEBIDOPS* resultado) {
    resultado->Quantidade = 0;
    resultado->Lista = nullptr;
    _REG_QH_FILTRO_CUPOMPS filtroCupom;
    std::memset(&filtroCupom, 0, sizeof filtroCupom);
    filtroCupom.PonteiroEmissorECF = filtro.PonteiroEmissorECF;
    filtroCupom.DataMovimentacaoInicial = filtro.DataMovimentacaoInicial;
    filtroCupom.DataMovimentacaoFinal = filtro.DataMovimentacaoFinal;
    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    if (const long r = BuscaPonteiros(filtroCupom, &posicoes); r < 0) return r;

    std::vector<_REG_QH_CHEQUE_RECEBIDOPS> achados;
    // From here on `posicoes` holds a list, so each way out has to release it.
    CQHArqBufferCupom buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) {
        LiberaLista(&posicoes);
        return r;
    }
    long status = 0;
    for (uint32_t i = 0; i < posicoes.Quantidade; ++i) {
        _REG_QH_CUPOMPS cupom;
        // The zeroed struct gives LiberaCupomFiscal defined pointers even when the read failed,
        // and null lists to the loops when the day is missing.
        std::memset(&cupom, 0, sizeof cupom);
        status = LeCupomDoDia(posicoes, i, &cupom, kLePagamentos | kLeFormasPagamento | kLeCheque,
                              &buffer);
        if (status < 0) {
            LiberaCupomFiscal(&cupom, true);
            LiberaLista(&posicoes);
            return status;
        }
        if (filtro.Situacao == 0 || filtro.Situacao == cupom.Situacao) {
            for (uint32_t j = 0; cupom.ListaPagamento != nullptr && j < cupom.QuantidadePagamento;
                 ++j) {
                const _REG_QH_CUPOM_PAGAMENTOPS& pagamento = cupom.ListaPagamento[j];
                for (uint32_t k = 0; pagamento.ListaFormaPagamento != nullptr &&
                                     k < pagamento.QuantidadeFormaPagamento;
                     ++k) {
                    const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& forma = pagamento.ListaFormaPagamento[k];
                    if (!VerificaFiltroChequeRecebido(filtro, forma)) continue;
                    const _REG_QH_CUPOM_CHEQUEPS& cheque = forma.ListaDadosCheque[0];
                    _REG_QH_CHEQUE_RECEBIDOPS r;
                    std::memset(&r, 0, sizeof r);
                    r.VlrRecebido = cheque.VlrRecebido;
                    r.NumeroSerie = cheque.NumeroSerie;
                    r.DataRetirada = cheque.DataRetirada;
                    r.HoraRetirada = cheque.HoraRetirada;
                    r.PonteiroUsuario = cheque.PonteiroUsuario;
                    r.Retirado = cheque.Retirado;
                    std::memcpy(r.CodigoBanco, cheque.CodigoBanco, sizeof r.CodigoBanco);
                    std::memcpy(r.NumeroAgencia, cheque.NumeroAgencia, sizeof r.NumeroAgencia);
                    std::memcpy(r.NumeroConta, cheque.NumeroConta, sizeof r.NumeroConta);
                    std::memcpy(r.NumeroCheque, cheque.NumeroCheque, sizeof r.NumeroCheque);
                    r.PosicaoCheque = cheque.PosicaoCheque;
                    r.DataPosicao = cupom.DataPosicao;
                    r.PosicaoCupom = cupom.Posicao;
                    r.PonteiroEmissorECF = cupom.PonteiroEmissorECF;
                    r.NumeroCOO = cupom.NumeroCOO;
                    // The indices count from 0 within the coupon and the payment. Together with
                    // the day, printer and COO they are what GravaRetiradaCheque needs, so a row
                    // found here can be sent back to mark the withdrawal.
                    r.IdxPagamento = j;
                    r.IdxFormaPagamento = k;
                    r.RetiradoBaseCentral = 0;
                    achados.push_back(r);
                }
            }
        }
        LiberaCupomFiscal(&cupom, true);
    }
    LiberaLista(&posicoes);
    if (const long r = AlocaLista(resultado, static_cast<uint32_t>(achados.size())); r < 0)
        return r;
    std::copy(achados.begin(), achados.end(), resultado->Lista);
    return status;
}

// Adds up payments in one of two ways: with PorParcela from the instalment entries, otherwise from
// the amounts on the form lines. There is one row per form with TotalGeral, or one per printer,
// branch, form and day without it.
long CServidorCupomFiscal::BuscaListaValorFormaPagamento(
    _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS filtro,
    _REG_QH_LISTA_VALOR_FORMA_PAGAMENTOPS* resultado) {
    resultado->Quantidade = 0;
    resultado->Lista = nullptr;
    _REG_QH_FILTRO_CUPOMPS filtroCupom;
    std::memset(&filtroCupom, 0, sizeof filtroCupom);
    filtroCupom.DataMovimentacaoInicial = filtro.DataInicial;
    filtroCupom.DataMovimentacaoFinal = filtro.DataFinal;
    filtroCupom.PonteiroEmissorECF = filtro.PonteiroECF;
    filtroCupom.PonteiroFilial = filtro.PonteiroFilial;
    filtroCupom.TipoOrigem = filtro.TipoOrigem;
    // Issued coupons and those with a nota fiscal; cancelled ones add nothing.
    filtroCupom.Situacao = CQHDadosCupom::kSituacaoEmitido | CQHDadosCupom::kSituacaoNotaFiscal;
    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    if (const long r = BuscaPonteiros(filtroCupom, &posicoes); r < 0) return r;

    using Chave = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>;  // printer, branch, form, day
    std::map<Chave, _REG_QH_VALOR_FORMA_PAGAMENTOPS> totais;
    const bool geral = filtro.TotalGeral != 0;
    auto total = [&](const _REG_QH_CUPOMPS& cupom,
                     uint32_t forma) -> _REG_QH_VALOR_FORMA_PAGAMENTOPS& {
        const Chave chave = geral ? Chave{0, 0, forma, 0}
                                  : Chave{cupom.PonteiroEmissorECF, cupom.PonteiroFilial, forma,
                                          cupom.DataMovimentacao};
        // A std::map keeps references valid as it grows, so the row returned may be held while
        // others are added.
        auto [it, novo] = totais.try_emplace(chave);
        if (novo) {
            std::memset(&it->second, 0, sizeof it->second);
            it->second.PonteiroFormaPgto = forma;
            if (!geral) {
                it->second.DataMovimento = cupom.DataMovimentacao;
                it->second.PonteiroECF = cupom.PonteiroEmissorECF;
            }
        }
        return it->second;
    };

    const uint32_t flags = filtro.PorParcela != 0 ? kLePagamentos | kLeParcelas |
                                                        kLeFormasPagamento | kLeIndicesParcela
                                                  : kLePagamentos | kLeFormasPagamento;
    CQHArqBufferCupom buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) {
        LiberaLista(&posicoes);
        return r;
    }
    long status = 0;
    for (uint32_t i = 0; i < posicoes.Quantidade; ++i) {
        _REG_QH_CUPOMPS cupom;
        std::memset(&cupom, 0, sizeof cupom);
        status = LeCupomDoDia(posicoes, i, &cupom, flags, &buffer);
        if (status < 0) {
            LiberaCupomFiscal(&cupom, true);
            LiberaLista(&posicoes);
            return status;
        }
        // The change of the coupon goes to a row of its own under form 0, before the form filter
        // is applied. Receiving 12000 for 10000 due adds 2000 there.
        if (filtro.PorParcela == 0 && cupom.VlrTotalRecebido.int64 > cupom.VlrTotalAPagar.int64) {
            total(cupom, 0).ValorAcumulado.int64 +=
                cupom.VlrTotalRecebido.int64 - cupom.VlrTotalAPagar.int64;
        }
        for (uint32_t j = 0; cupom.ListaPagamento != nullptr && j < cupom.QuantidadePagamento;
             ++j) {
            const _REG_QH_CUPOM_PAGAMENTOPS& pagamento = cupom.ListaPagamento[j];
            // Built anew for each payment, since IndiceParcela counts within its own payment.
            std::vector<int64_t> aberto;  // open part of each instalment
            for (uint32_t p = 0;
                 pagamento.ListaParcela != nullptr && p < pagamento.QuantidadeParcela; ++p) {
                aberto.push_back(pagamento.ListaParcela[p].VlrParcela.int64);
            }
            for (uint32_t k = 0;
                 pagamento.ListaFormaPagamento != nullptr && k < pagamento.QuantidadeFormaPagamento;
                 ++k) {
                const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& forma = pagamento.ListaFormaPagamento[k];
                // Worked out before the form filter, because a line that is filtered out still
                // takes up its part of the instalment. With 1000 due, 600 in cash and a card entry
                // of 500, a search for the card alone must show 400 settled, not 500.
                const ParteParcelas parte =
                    filtro.PorParcela != 0 ? ParteDasParcelas(forma, aberto) : ParteParcelas{};
                if (filtro.PonteiroFormaPgto != 0 &&
                    forma.PonteiroFormaPagamento != filtro.PonteiroFormaPgto) {
                    continue;
                }
                _REG_QH_VALOR_FORMA_PAGAMENTOPS& t = total(cupom, forma.PonteiroFormaPagamento);
                if (filtro.PorParcela == 0) {
                    t.ValorAcumulado.int64 += forma.VlrPago.int64;
                    t.ValorBaixado.int64 += forma.VlrAPagar.int64;
                    continue;
                }
                t.ValorAcumulado.int64 += parte.recebido;
                t.ValorBaixado.int64 += parte.baixado;
            }
        }
        LiberaCupomFiscal(&cupom, true);
    }
    LiberaLista(&posicoes);
    if (const long r = AlocaLista(resultado, static_cast<uint32_t>(totais.size())); r < 0) return r;
    uint32_t i = 0;
    // The map's order decides the row order: by form for a general total, otherwise by printer,
    // then branch, form and day.
    for (const auto& [chave, valor] : totais) resultado->Lista[i++] = valor;
    return status;
}
