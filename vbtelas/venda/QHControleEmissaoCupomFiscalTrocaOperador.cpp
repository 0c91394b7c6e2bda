// Operator change at the till: the new operator signs in, the printer
// prints an X reading and logs event 21, the shift record with the day's
// totals is stored, and only then does the replication control file name the
// new operator, so a failure on the way never leaves the file ahead of the
// till.
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "plataforma/TiposWin.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

// Runs the change in one pass, each step gating the next: right to change, sign-in, checks on the
// new operator, X reading, replication file read, event 21, shift record, file written. The
// refusals that need no paper come before the X reading, so they leave the printer untouched. The
// control record read right after the X reading is handed to GravaTrocaOperador and also dates the
// file, which ties both to the same reading. True also comes back when the user declines or is
// refused the permission; only OperacaoTrocaOperador in OperacaoExecutada tells that the change
// took place.
bool CQHControleEmissaoCupomFiscal::EfetuaTrocaOperador() {
    CQHDadosUsuarioPermissao permissao;
    if (GetConexoes()->LePermissaoUsuario(GetUsuario(), &permissao) < 0) return false;
    if (!permissao.GetPermissao_EfetuarTrocaOperador()) {
        if (Pergunta(426) != IDYES) {
            ProximaAtividade = AtividadeNenhuma;
            return true;
        }
        if (!VerificaPermissao([](const CQHDadosUsuarioPermissao& p) {
                return p.GetPermissao_EfetuarTrocaOperador() != 0;
            })) {
            return true;
        }
    }
    // Checked before the sign-in dialog, so nobody is asked to sign in at a till that has no
    // printer to take the reading from.
    if (!AcessoECF) return SetAviso(43);

    const CQHTelaEmissaoCupom::Autorizacao entrada = m_tela->SolicitaUsuario();
    if (!entrada.inicializado || !entrada.ok) return SetAviso(398);
    CQHDadosUsuario novo;
    CQHDadosUsuarioPermissao permissaoNovo;
    if (GetConexoes()->LeBufferUsuario(entrada.usuario, &novo) < 0 ||
        GetConexoes()->LeBufferUsuarioPermissao(entrada.usuario, &permissaoNovo) < 0) {
        return false;
    }
    if (!TrataDados.ValidarTrocaOperador(&novo, &permissaoNovo)) return false;
    // Without emitter data the branch is 0, and the new operator's right is checked against that
    // number.
    const uint32_t filial = GetDadosEmissorECF() ? GetDadosEmissorECF()->GetPonteiroFilial() : 0;
    if (!TrataDados.ValidarPermissaoUsuarioFilial(novo.GetPonteiroUsuario(), filial)) return false;

    if (!AcessoECF->LeituraX()) return false;
    // Read before event 21 is logged, so the last control record is still the X reading's own,
    // with its date, time, COO and totals.
    CQHDadosControleEmissorECF controle;
    if (!AcessoECF->GetDadosUltimoControle(&controle)) return false;

    // Owns the fallback object until the method returns; replicacao is only a plain pointer to it
    // or to m_replicacao, and is used down to the final write.
    std::unique_ptr<CQHReplicacaoOperador> propria;
    CQHReplicacaoOperador* replicacao = m_replicacao;
    if (!replicacao) {
        propria = CQHReplicacaoOperador::Cria();
        replicacao = propria.get();
    }
    if (!replicacao) return SetAviso(398);
    if (replicacao->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0 ||
        replicacao->LerArquivoControle() < 0) {
        return false;
    }
    // The outgoing operator is the one named in the file, not GetUsuario(), and has to be taken
    // before SetOperador replaces it.
    const uint32_t anterior = replicacao->GetOperador();

    if (!AcessoECF->CopiaLogOperacao(21)) return false;
    if (!GravaTrocaOperador(&controle, anterior, &novo)) return false;

    // Last: the file names the new operator only once the shift is stored.
    replicacao->SetOperador(novo.GetPonteiroUsuario());
    // Same date and time as the shift record, so file and record can be matched.
    replicacao->SetDataHoraTroca(controle.GetDataRegistro(), controle.GetHoraRegistro());
    if (replicacao->GravarArquivoReplicacao() < 0) return false;

    OperacaoExecutada = OperacaoTrocaOperador;
    return true;
}

// Gathers everything first and stores once at the end: a search or printer read that fails returns
// false with no shift record written. Empty lists are no failure and give a shift with zero
// totals.
bool CQHControleEmissaoCupomFiscal::GravaTrocaOperador(CQHDadosControleEmissorECF* controle,
                                                       unsigned long anterior,
                                                       CQHDadosUsuario* novo) {
    const uint32_t filial = GetDadosEmissorECF() ? GetDadosEmissorECF()->GetPonteiroFilial() : 0;
    CQHDadosTrocaOperador troca;

    // Both dates are the reading's day and no operator or time is set, so the totals cover the
    // whole day at this printer and branch, not just the outgoing operator's hours.
    _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS filtro{};
    filtro.DataInicial = controle->GetDataRegistro();
    filtro.DataFinal = controle->GetDataRegistro();
    filtro.PonteiroECF = controle->GetPonteiroECF();
    filtro.PonteiroFilial = filial;
    T_Lista<CQHDadosValorFormaPagamento> totais;
    if (GetConexoes()->BuscaListaValorFormaPagamento(filtro, &totais) < 0) return false;
    for (int i = 0; i < totais.GetQuantidade(); ++i) {
        const CQHDadosValorFormaPagamento& total = totais.GetRef(i);
        if (total.GetPonteiroFormaPgto() != 0) {
            CQHDadosTrocaOperadorPagto pagto;
            pagto.SetPonteiroFormaPagto(total.GetPonteiroFormaPgto());
            pagto.SetValor(total.GetValorAcumulado());
            troca.AdicionaFormaPagto(pagto);
        } else {
            // The change given back; the last such total wins.
            troca.SetTroco(total.GetValorAcumulado());
        }
    }

    _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtroMovimento{};
    filtroMovimento.DataInicial = controle->GetDataRegistro();
    filtroMovimento.DataFinal = controle->GetDataRegistro();
    filtroMovimento.PonteiroECF = controle->GetPonteiroECF();
    filtroMovimento.PonteiroFilial = filial;
    T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
    if (GetConexoes()->BuscaListaMovimentoCaixa(filtroMovimento, &movimentos) < 0) return false;
    CY sangria{}, suprimento{};
    for (int i = 0; i < movimentos.GetQuantidade(); ++i) {
        const CQHDadosCupomMovimentoCaixa& m = movimentos.GetRef(i);
        // Types 1 and 8 add to sangria, 2 and 4 to suprimento, others to neither. Amounts of 100
        // (type 1), 20 (type 8), 1000 (type 2) and 3 (type 4) give 120 and 1003. The sums run on
        // the integer inside CY, so nothing is rounded.
        if (m.GetTipo() == 1 || m.GetTipo() == 8) sangria.int64 += m.GetVlrAcumulado().int64;
        if (m.GetTipo() == 2 || m.GetTipo() == 4) suprimento.int64 += m.GetVlrAcumulado().int64;
    }
    troca.SetSangria(sangria);
    troca.SetSuprimento(suprimento);

    troca.SetDataTroca(controle->GetDataRegistro());
    troca.SetHoraTroca(controle->GetHoraRegistro());
    troca.SetNumeroCOO(controle->GetNumeroCOO());
    troca.SetPonteiroECF(controle->GetPonteiroECF());
    troca.SetGrandeTotal(controle->GetGrandeTotal());
    troca.SetVendaBrutaAtual(controle->GetVendaBrutaAtual());
    troca.SetPonteiroUsuarioAnterior(static_cast<uint32_t>(anterior));
    troca.SetPonteiroUsuarioAtual(novo->GetPonteiroUsuario());

    // A printer that cannot tell its net sales fails the change.
    CY liquida{};
    if (!AcessoECF->GetVendaLiquida(liquida)) return false;
    troca.SetVendaLiquidaAtual(liquida);

    uint64_t gravada = 0;
    // A negative answer is the failure; zero counts as stored.
    return GetConexoes()->GravaTrocaOperador(0, &troca, &gravada) >= 0;
}
