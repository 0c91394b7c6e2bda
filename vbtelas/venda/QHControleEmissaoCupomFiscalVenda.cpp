// Item sale: opening the coupon with its first item, items and kits, the
// scale, item discounts, the special discount and the credit-limit check.
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHConfiguracao.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosLimiteCredito.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosProdutoServicoInfoExtra.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbtelas/venda/QHValidaGravacao.h"

namespace {
// Sells items on a fiscal coupon and settles the checks around a sale: scale weight, discounts,
// blocked sales and the default payment condition. A sale or an item discount is tried on the
// coupon first, then sent to the printer when one is connected, then applied to the coupon and
// written to the recovery file, so a refusal by the printer leaves the coupon's items as they
// were. The first item also opens the coupon, and a kit is sold part by part through the same
// path. The methods share the coupon in DadosCupomFiscal and leave the reason for many refusals as
// a notice for the caller.
constexpr uint16_t kDetalheProdutoVenda = 65;
}

// Cancelled items still count, so a coupon whose items were all cancelled is not new and the
// opening steps are not run again for it.
bool CQHControleEmissaoCupomFiscal::CupomNovo() const {
    return DadosCupomFiscal.GetQuantidadeItem() == 0;
}

// Returns false when the item did not enter the coupon, except for a kit, whose result comes from
// VenderKit. With semPerguntas set, the opening questions are skipped, but the stock question
// below can still appear.
bool CQHControleEmissaoCupomFiscal::VenderItem(CQHDadosCupomItem* item, bool semPerguntas) {
    CQHDadosProdutoServico produto;
    if (GetConexoes()->LeProdutoServico(item->GetPonteiroProdutoServicoChave(), &produto,
                                        kDetalheProdutoVenda) < 0) {
        MostraAviso(206);
        return false;
    }
    // The kit itself does not reach the printer: VenderKit calls back here once for each of its
    // parts.
    if (produto.GetEhKitProduto()) return VenderKit(item, semPerguntas);

    // Both answers are taken once, before anything changes, so the later steps judge the coupon as
    // it was when the sale began.
    const bool conectado = ConectadoEquipamentoECF;
    const bool novo = CupomNovo();
    // The questions belong to a coupon about to be opened. One already open on the printer skips
    // them, and so does a disconnected sale.
    if (novo && conectado && !ExisteCupomFiscalAberto(false) && !semPerguntas &&
        !VerificarParametrosAberturaNovoCupom()) {
        return false;
    }
    // The first true makes this a trial run: the item is checked but not added, so nothing needs
    // undoing if the printer refuses it later.
    if (!TrataDados.AdicionaNovoItem(&DadosCupomFiscal, item, true, false)) return false;
    const uint8_t origem = DadosCupomFiscal.GetTipoOrigem();
    if ((origem == CQHDadosCupom::kOrigemCaixa || origem == CQHDadosCupom::kOrigemNotaManual) &&
        item->GetTipoProdutoServico() == 'P' &&
        !TrataDados.ValidarSaldoEstoque(&DadosCupomFiscal, item)) {
        // A failed stock check is not final. Its error code is put to the operator as a question,
        // and any answer but yes ends the sale with notice 398.
        if (Pergunta(static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoErro())) !=
            IDYES) {
            return SetAviso(398);
        }
    }
    if (novo && conectado) {
        // Open but without a COO is what AbrirNovoCupomFiscal leaves when the printer opened the
        // coupon and the call still failed. Opening again would be wrong here, so just the numbers
        // are fetched.
        if (DadosCupomFiscal.GetCupomFiscalAberto() && DadosCupomFiscal.GetNumeroCOO() == 0) {
            if (!AcessoECF->GravaLogOperacao(5)) return false;
            if (!AtualizarDadosNovoCupomFiscal()) return false;
        } else if (!DadosCupomFiscal.GetCupomFiscalAberto() &&
                   DadosCupomFiscal.GetNumeroCOO() == 0) {
            if (!AbrirNovoCupomFiscal()) return false;
        }
    }
    OperacaoExecutada = OperacaoVendendoItem;
    // The printer's refusal may concern the very item that opened the coupon, so the recovery path
    // decides whether the coupon is kept or discarded.
    if (conectado && !AcessoECF->VenderItem(item)) return VerificaAberturaCupomFiscal();
    // The real addition, made once the printer has accepted the item. The payment condition is set
    // before the file is written, so the file holds both.
    if (TrataDados.AdicionaNovoItem(&DadosCupomFiscal, item, false, false) &&
        SugerirCondicaoPagamento()) {
        GravarXML();
        return true;
    }
    return false;
}

// Opens the coupon on the printer, then copies its numbers into DadosCupomFiscal.
bool CQHControleEmissaoCupomFiscal::AbrirNovoCupomFiscal() {
    OperacaoExecutada = OperacaoAbrindoCupom;
    if (ConectadoEquipamentoECF) {
        bool aberto = false;
        if (!AcessoECF->AbrirCupomFiscal(&DadosCupomFiscal, aberto)) {
            // The call can fail after the printer has opened the coupon. The open mark is saved at
            // once, so the next sale takes up this coupon instead of opening another.
            if (aberto) {
                DadosCupomFiscal.SetCupomFiscalAberto(1);
                GravarXML();
            }
            return false;
        }
    }
    return AtualizarDadosNovoCupomFiscal();
}

// Takes the coupon's numbers, dates and time from the printer's last control record, so the coupon
// carries what the printer registered and not the computer's clock.
bool CQHControleEmissaoCupomFiscal::AtualizarDadosNovoCupomFiscal() {
    CQHDadosControleEmissorECF controle;
    if (!AcessoECF->GetDadosUltimoControle(&controle)) return false;
    DadosCupomFiscal.SetNumeroCOO(controle.GetNumeroCOO());
    DadosCupomFiscal.SetNumeroCCF(controle.GetNumeroCCF());
    DadosCupomFiscal.SetDataMovimentacao(controle.GetDataMovimentacao());
    DadosCupomFiscal.SetDataEmissao(controle.GetDataRegistro());
    DadosCupomFiscal.SetHoraEmissao(controle.GetHoraRegistro());
    DadosCupomFiscal.SetSituacao(0);
    // An origin set earlier, such as the manual note chosen before the opening, is kept. Zero
    // alone becomes the till.
    if (DadosCupomFiscal.GetTipoOrigem() == 0) {
        DadosCupomFiscal.SetTipoOrigem(CQHDadosCupom::kOrigemCaixa);
    }
    GravarXML();
    return true;
}

// Runs after the printer refused an item. If the coupon already has items and the printer did not
// register the last one, the coupon stands and just this sale fails. Otherwise coupon, file and
// scale are released and the engine starts over. It returns false either way.
bool CQHControleEmissaoCupomFiscal::VerificaAberturaCupomFiscal() {
    // Asked first, because the reload below may talk to the printer again.
    const bool registrou = AcessoECF->GetStatusVendaUltimoItem();
    if (DadosCupomFiscal.GetQuantidadeItem() > 0 && !registrou) return false;
    RemoveXML();
    DadosCupomFiscal.Limpar();
    LiberaBalanca();
    OperacaoExecutada = OperacaoNenhuma;
    if (ConectadoEquipamentoECF) {
        CarregarDadosInicializacaoConectado();
    } else {
        ProximaAtividade = AtividadeNenhuma;
    }
    AcionaAtividade(ProximaAtividade);
    // Set after the reload and the activity, so that this is the notice left for the caller: 736
    // if the printer registered the item, 60 if not.
    return SetAviso(registrou ? 736 : 60);
}

// Asks what the settings demand before a coupon opens, in the order 201, 203, 202, 204. Refusing
// the confirmation, the seller or the customer stops the sale; refusing the CPF/CNPJ does not.
bool CQHControleEmissaoCupomFiscal::VerificarParametrosAberturaNovoCupom() {
    if (ModoRegistroNotaManual) {
        ProximaAtividade = AtividadeNenhuma;
        if (!AcionaDadosNotaManual()) return SetAviso(398);
        DadosCupomFiscal.SetTipoOrigem(CQHDadosCupom::kOrigemNotaManual);
    }
    CQHDadosMestreFilial* filial = GetDadosMestreFilial();
    CQHDadosMestre* mestre = GetDadosMestre();
    bool confirmar, vendedor, cliente, cpf;
    // The branch's flag swaps the whole set of four settings. A setting switched off in the branch
    // is not looked up in the general record.
    if (filial->GetCupomFiscalParametrosDiferenciados()) {
        confirmar = filial->GetCupomFiscalConfirmarAbertura();
        vendedor = filial->GetCupomFiscalInformarVendedor();
        cliente = filial->GetCupomFiscalInformarCliente();
        cpf = filial->GetCupomFiscalSolicitarCpfCnpj();
    } else {
        confirmar = mestre->GetCupomFiscalConfirmarAbertura();
        vendedor = mestre->GetCupomFiscalInformarVendedor();
        cliente = mestre->GetCupomFiscalInformarCliente();
        cpf = mestre->GetCupomFiscalSolicitarCpfCnpj();
    }
    if (confirmar && Pergunta(201) != IDYES) return false;
    if (vendedor && DadosCupomFiscal.GetPonteiroVendedor() == 0) {
        if (Pergunta(203) != IDYES) return SetAviso(199, 5);
        ProximaAtividade = AtividadeNenhuma;
        if (!AcionaPainelControleParametrizacao(0)) return false;
        // The dialog can end well with nothing chosen, so the seller is checked again. The second
        // argument of SetAviso is the field the notice refers to, 5 for the seller and 4 for the
        // customer.
        if (DadosCupomFiscal.GetPonteiroVendedor() == 0) return SetAviso(131, 5);
    }
    if (cliente && DadosCupomFiscal.GetPonteiroCliente() == 0) {
        if (Pergunta(202) != IDYES) return SetAviso(198, 4);
        ProximaAtividade = AtividadeNenhuma;
        if (!AcionaPainelControleParametrizacao(1)) return false;
        if (DadosCupomFiscal.GetPonteiroCliente() == 0) return SetAviso(130, 4);
    }
    // With the customer setting on, this point is reached with a customer already chosen, so
    // question 204 appears just when that setting is off and the coupon has no customer data.
    if (cpf && DadosCupomFiscal.GetPonteiroCliente() == 0 &&
        DadosCupomFiscal.GetQuantidadeCliente() == 0 && Pergunta(204) == IDYES) {
        ProximaAtividade = AtividadeNenhuma;
        if (!AcionaPainelControleCpfCnpj()) return false;
    }
    return true;
}

// Sells the parts in order. If one fails, those sold before it are cancelled, newest first.
bool CQHControleEmissaoCupomFiscal::VenderKit(CQHDadosCupomItem* item, bool semPerguntas) {
    T_Lista<CQHDadosCupomItem> componentes;
    if (!TrataDados.CalculaComposicao(&DadosCupomFiscal, item, &componentes)) return false;
    // Declared outside the loop because after a failure it holds the number of parts sold: if the
    // third fails, n is 2.
    int n = 0;
    bool falhou = false;
    for (; n < componentes.GetQuantidade(); ++n) {
        if (!VenderItem(&componentes.GetRef(n), semPerguntas)) {
            falhou = true;
            break;
        }
    }
    if (!falhou) return true;

    EsconderMensagemUsuario(false);
    // Shown before the undoing starts, since the cancellations can set errors of their own.
    MostraUltimoErro();
    OperacaoExecutada = OperacaoCancelandoItensKit;
    ApresentarMensagemUsuario(0, true);
    // Counted once, as cancelled items keep their place and number. With three older items and two
    // parts sold, q is 5 and the loop cancels 5, then 4.
    const uint32_t q = static_cast<uint32_t>(DadosCupomFiscal.GetQuantidadeItem());
    for (int b = 0; b < n; ++b) {
        if (q <= static_cast<uint32_t>(b)) break;  // the coupon was discarded meanwhile
        const uint32_t numero = q - static_cast<uint32_t>(b);
        // Trial run first, as in a sale. An item that cannot be cancelled is skipped and the
        // remaining parts are still tried.
        if (!TrataDados.CancelarItemCupomFiscal(&DadosCupomFiscal, numero, true)) continue;
        if (ConectadoEquipamentoECF) {
            CQHConexaoImpressora* driver = AcessoECF->GetConexaoImpressora();
            // The printer cancels before the coupon does. If it refuses, the item stays sold in
            // the coupon too, so the two still agree.
            if (!driver || !driver->CancelarItem(numero)) {
                if (driver) SetAviso(static_cast<uint32_t>(driver->GetCodigoUltimoErro()));
                continue;
            }
        }
        if (TrataDados.CancelarItemCupomFiscal(&DadosCupomFiscal, numero, false)) {
            GravarXML();
            SugerirCondicaoPagamento();
        }
    }
    EsconderMensagemUsuario(false);
    // Kept as the till always did: the undone kit was shown to the operator.
    return true;
}

// Replaces the item's quantity with the weight when the branch weighs this product and a scale
// model is configured. Otherwise it returns true and leaves the quantity alone. False means no
// weight was obtained.
bool CQHControleEmissaoCupomFiscal::VerificaProdutoBalanca(CQHDadosCupomItem* item,
                                                           CQHDadosProdutoServico* produto) {
    if (produto->GetTipoProdutoServico() == 'S') return true;
    CQHDadosProdutoServicoInfoExtra extra;
    const uint32_t filial = GetDadosEmissorECF() ? GetDadosEmissorECF()->GetPonteiroFilial() : 0;
    CQHRotinasAuxiliares::GetInfoExtraFilial(filial, produto, &extra);
    // A missing setting reads as "0", and atoi turns text that is not a number into 0 as well, so
    // both mean that nothing is weighed.
    if (extra.GetUtilizaBalancaVenda() &&
        std::atoi(LeConfiguracao(cfgModeloBalanca, "0").c_str()) != 0) {
        CY medida{};
        if (!GetMedidaBalanca(produto, medida)) return false;
        item->SetQuantidade(medida);
    }
    return true;
}

// Checks that product and price table allow weighing, then reads until the scale answers or the
// operator settles it in the dialog.
bool CQHControleEmissaoCupomFiscal::GetMedidaBalanca(CQHDadosProdutoServico* produto,
                                                     CY& medida) {
    int aviso = 0;
    if (produto->GetPonteiroProdutoServicoChave() == 0) {
        aviso = 160;
    } else if (produto->GetTipoProdutoServico() == 'S') {
        aviso = 122;
    } else if (DadosCupomFiscal.GetPonteiroTabelaPrecoProduto() == 0) {
        aviso = 475;
    }
    if (aviso != 0) {
        MostraAviso(aviso);
        return false;
    }
    for (;;) {
        if (m_etapas->LeMedidaBalanca(*this, produto->GetPonteiroProdutoServicoChave(), medida)) {
            return true;
        }
        bool erro = false;
        const std::string texto = LeMensagem(
            static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoErro()), erro);
        CQHTelaEmissaoCupom::RespostaBalanca r = m_tela->MensagemBalanca(*this, texto);
        switch (r.resposta) {
            // Clears the measure and goes round the for loop again, since continue applies to the
            // loop and not to the switch.
            case 0: medida = CY{}; continue;
            case 1: medida = r.peso; return true;
            case 2: return false;
            default: return true;
        }
    }
}

// Follows the order of a sale: trial run, printer, real change. The trial run also fills the item
// that is handed to the printer.
bool CQHControleEmissaoCupomFiscal::EfetuarAcrescimoDescontoItemCupomFiscal(uint32_t numeroItem,
                                                                            uint8_t tipo,
                                                                            uint8_t percentual,
                                                                            CY valor) {
    OperacaoExecutada = OperacaoDescontoItem;
    CQHDadosCupomItem item;
    if (!TrataDados.EfetuaAcrescimoDescontoItemCupomFiscal(&DadosCupomFiscal, &item, numeroItem,
                                                          tipo, percentual, valor, true)) {
        return false;
    }
    if (ConectadoEquipamentoECF && !AcessoECF->EfetuaAcrescimoDescontoItem(&item)) return false;
    if (!TrataDados.EfetuaAcrescimoDescontoItemCupomFiscal(&DadosCupomFiscal, &item, numeroItem,
                                                          tipo, percentual, valor, false)) {
        return false;
    }
    // Done before the file is written, so the file carries the payment condition that goes with
    // the changed total.
    if (!SugerirCondicaoPagamento()) return false;
    GravarXML();
    return true;
}

// Settles the permission and nothing else: no discount is applied here. Without the right, the
// user gets one chance to call a supervisor.
bool CQHControleEmissaoCupomFiscal::EfetuarDescontoEspecial(CQHDadosCupom*) {
    CQHDadosUsuarioPermissao permissao;
    if (GetConexoes()->LeBufferUsuarioPermissao(GetUsuario(), &permissao) < 0) return false;
    if (permissao.GetPermissao_ConcederDescontoEspecialCF()) return true;
    if (Pergunta(427) != IDYES) return SetAviso(398);
    CQHTelaEmissaoCupom::Autorizacao a = m_tela->SolicitaAutorizacao();
    if (!a.inicializado || !a.ok) return SetAviso(398);
    CQHDadosUsuarioPermissao supervisor;
    // A supervisor whose record cannot be read is treated like one without the right and ends in
    // notice 158.
    if (GetConexoes()->LeBufferUsuarioPermissao(a.usuario, &supervisor) >= 0 &&
        supervisor.GetPermissao_ConcederDescontoEspecialCF()) {
        return true;
    }
    return SetAviso(158);
}

bool CQHControleEmissaoCupomFiscal::ValidarDescontos() {
    if (TrataDados.ValidarDescontos(&DadosCupomFiscal, GetUsuario())) return true;
    // Within the limit of the supervisor who already authorised this
    // coupon's item discount, nobody is asked a second time. A special
    // discount given since is one that supervisor never saw: it is asked.
    const uint32_t coo = DadosCupomFiscal.GetNumeroCOO();
    // A coupon not yet numbered has COO 0 and must not match an empty authorisation, hence both
    // tests against zero. An authorisation given on another COO does not carry over.
    if (m_autorizacaoDesconto.usuario != 0 && coo != 0 && m_autorizacaoDesconto.coo == coo &&
        DadosCupomFiscal.GetVlrDescontoEspecial().int64 == 0 &&
        TrataDados.ValidarDescontos(&DadosCupomFiscal, m_autorizacaoDesconto.usuario)) {
        return true;
    }
    CQHValidaGravacao valida;
    valida.SetConexoes(GetConexoes());
    if (valida.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) return false;
    valida.SetTrataDados(&TrataDados);
    valida.SetTela(m_tela);
    return valida.PedeAutorizacao(&DadosCupomFiscal);
}

// False if the check itself fails, or if it finds a reason to block and nobody authorises the
// sale.
bool CQHControleEmissaoCupomFiscal::VerificaLimiteCredito(uint32_t cliente, bool somenteCliente) {
    CQHDadosLimiteCredito limite;
    if (!TrataDados.ValidarLimiteCredito(cliente, somenteCliente, DadosCupomFiscal, &limite)) {
        EsconderMensagemUsuario(false);
        MostraUltimoErro();
        return false;
    }
    return ExibirAvisoLimiteCredito(limite);
}

// Lists the reasons in a fixed order and returns true without asking when there are none. With
// reasons, the sale needs a yes and then a user with the right to release it.
bool CQHControleEmissaoCupomFiscal::ExibirAvisoLimiteCredito(const CQHDadosLimiteCredito& limite) {
    std::string motivos;
    auto adiciona = [&motivos](bool sim, const char* texto) {
        if (sim) motivos += std::string("- ") + texto + "\n";
    };
    adiciona(limite.GetFaturaUltrapassaCredito(),
             "A soma das parcelas ultrapassa o crédito disponível para este cliente.");
    adiciona(limite.GetMaiorAtrasoSuperiorAoLimiteDiasAtraso(),
             "Cliente com título em atraso superior ao limite de dias.");
    adiciona(limite.GetTitulosVencidosUltrapassamCredito(),
             "Valor dos títulos em atraso deste cliente é maior que o limite informado nas "
             "Propriedades do Velmo Comercial.");
    adiciona(limite.GetVendaBloqueada(), "Venda bloqueada para este cliente.");
    adiciona(limite.GetVlrDocumentoInferiorAoVlrMinimo(),
             "Valor da Nota Fiscal está abaixo do valor mínimo para emissão de Notas Fiscais.");
    if (motivos.empty()) return true;
    EsconderMensagemUsuario(false);
    const std::string texto = std::string("A venda foi bloqueada pelo(s) seguinte(s) motivo(s):") +
                              "\n\n" + motivos + "\n\n" + "Deseja autorizar a venda?";
    // The second button is the default, so pressing Enter by habit refuses the sale.
    if (m_tela->MostraTexto(texto, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, nullptr) != IDYES) {
        MostraAviso(398);
        return false;
    }
    if (!SolicitaAutorizacaoVendaBloqueada()) {
        MostraUltimoErro();
        return false;
    }
    return true;
}

// Unlike the special discount, this keeps asking: a supervisor without the right leads back to
// question 426. The loop ends with an entitled supervisor, or with notice 398 when the operator
// gives up.
bool CQHControleEmissaoCupomFiscal::SolicitaAutorizacaoVendaBloqueada() {
    CQHDadosUsuarioPermissao permissao;
    if (GetConexoes()->LePermissaoUsuario(GetUsuario(), &permissao) < 0) return SetAviso(159);
    if (permissao.GetPermissao_AutorizarVendaBloqueada()) return true;
    for (;;) {
        if (Pergunta(426) != IDYES) return SetAviso(398);
        CQHTelaEmissaoCupom::Autorizacao a = m_tela->SolicitaAutorizacao();
        if (!a.inicializado || !a.ok) return SetAviso(398);
        CQHDadosUsuarioPermissao supervisor;
        if (GetConexoes()->LePermissaoUsuario(a.usuario, &supervisor) >= 0 &&
            supervisor.GetPermissao_AutorizarVendaBloqueada()) {
            return true;
        }
    }
}

// ---- Payment services the item flows use -----------------------------------

bool CQHControleEmissaoCupomFiscal::ExisteValoresAReceber() {
    // Nothing received counts as still owing, even on a coupon whose total is zero. CY holds an
    // integer in ten-thousandths, so the comparisons are exact.
    const CY recebido = DadosCupomFiscal.GetVlrTotalRecebido();
    if (recebido.int64 == 0 || recebido.int64 < DadosCupomFiscal.GetVlrTotalAPagar().int64) {
        return true;
    }
    for (int p = 0; p < DadosCupomFiscal.GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pagamento = DadosCupomFiscal.GetRefPagamento(p);
        // Covering the total is not enough: each payment must have installments, and each
        // installment must be received in full.
        if (pagamento.GetQuantidadeParcela() == 0) return true;
        for (int i = 0; i < pagamento.GetQuantidadeParcela(); ++i) {
            const CQHDadosCupomParcela& parcela = pagamento.GetRefParcela(i);
            if (parcela.GetVlrRecebido().int64 < parcela.GetVlrParcela().int64) return true;
        }
    }
    return false;
}

// Picks the customer's own condition, then the branch's or the general one. It runs again after
// each change to the items, because the condition is applied to the coupon as it then stands.
bool CQHControleEmissaoCupomFiscal::SugerirCondicaoPagamento() {
    CQHDadosCliente cliente;
    uint32_t condicao = 0;
    if (DadosCupomFiscal.GetPonteiroCliente() != 0) {
        GetConexoes()->LeBufferCliente(DadosCupomFiscal.GetPonteiroCliente(), &cliente);
        condicao = cliente.GetPonteiroCondicaoPagamento();
    }
    if (condicao == 0) {
        CQHDadosMestreFilial* filial = GetDadosMestreFilial();
        // A branch with its own payment settings has the last word: if its condition is 0, the
        // general one is not tried and 0 is passed on.
        if (filial && filial->GetUtilizaPagamentoDiferenciado()) {
            condicao = filial->GetPonteiroCondicaoPagto();
        } else if (GetDadosMestre()) {
            condicao = GetDadosMestre()->GetPonteiroCondicaoPagto();
        }
    }
    return TrataDados.AlterarCondicaoPagamento(&DadosCupomFiscal, condicao);
}
