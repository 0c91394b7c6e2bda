#include "davcomum/telas/DlgFiltro.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/QHEditChavePVDAV.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditVendedor.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {

template <class C>
C* Coloca(C* controle, wxWindow* dlg, int x, int y, int l, int a) {
    controle->SetPosition(Pos(dlg, x, y));
    controle->SetSize(Tam(dlg, l, a));
    return controle;
}

bool PreVenda(const ProgramaPVDAV& p) { return p.tipo == CQHDadosPVDAV::kTipoPV; }

}  // namespace

CDlgFiltro::CDlgFiltro(const ProgramaPVDAV& programa, FiltroPVDAV* filtro, CQHBufferDados* conexoes)
    : CQHZVFCDialog(static_cast<uint32_t>(programa.dialogoFiltro)),
      m_programa(programa),
      m_logica(filtro),
      m_conexoes(conexoes) {}

void CDlgFiltro::CriaControles() {
    const bool pv = PreVenda(m_programa);
    SetTitle(Wx(pv ? "Filtro de Pré-Vendas" : "Filtro de Documentos Auxiliares de Venda"));
    new wxStaticBox(this, wxID_ANY, "Chave", Pos(this, 7, 7), Tam(this, 145, 46));
    new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 12, 20), Tam(this, 26, 10));
    m_chaveInicial = Coloca(new CQHEditChavePVDAV(this, 1045), this, 40, 18, 105, 12);
    new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 12, 36), Tam(this, 26, 10));
    m_chaveFinal = Coloca(new CQHEditChavePVDAV(this, 1046), this, 40, 34, 105, 12);
    new wxStaticBox(this, wxID_ANY, Wx("Período"), Pos(this, 160, 7), Tam(this, 145, 46));
    new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 165, 20), Tam(this, 26, 10));
    m_dataInicial = Coloca(new CQHEditData(this, 1047), this, 193, 18, 50, 12);
    new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 165, 36), Tam(this, 26, 10));
    m_dataFinal = Coloca(new CQHEditData(this, 1048), this, 193, 34, 50, 12);

    const struct {
        const char* rotulo;
        int id, idRotulo, y;
    } consultas[] = {{"Filial:", pv ? 1052 : 1049, pv ? 1055 : 1054, 60},
                     {"Vendedor:", pv ? 1053 : 1050, pv ? 1056 : 1055, 77},
                     {"Cliente:", pv ? 1054 : 1051, pv ? 1057 : 1056, 94}};
    for (const auto& c : consultas) {
        new wxStaticText(this, wxID_ANY, Wx(c.rotulo), Pos(this, 7, c.y + 2), Tam(this, 34, 10));
        new wxStaticText(this, c.idRotulo, "", Pos(this, 110, c.y + 2), Tam(this, 195, 10));
    }
    m_filial = Coloca(new CQHEditFilial(this, consultas[0].id), this, 44, 60, 60, 12);
    m_vendedor = Coloca(new CQHEditVendedor(this, consultas[1].id), this, 44, 77, 60, 12);
    m_cliente = Coloca(new CQHEditCliente(this, consultas[2].id), this, 44, 94, 60, 12);

    new wxStaticBox(this, wxID_ANY, Wx("Situação"), Pos(this, 7, 112), Tam(this, 298, 28));
    const struct {
        uint8_t bit;
        const char* rotulo;
        int idPV, idDAV;
    } situacoes[] = {{kSituacaoPendente, "Pendente", 1058, 1057},
                     {kSituacaoImpresso, "Impresso ECF", 0, 1058},
                     {kSituacaoPDF, "Impresso PDF", 0, 1059},
                     {kSituacaoFaturado, "Emitido", 1049, 1052},
                     {kSituacaoCancelado, pv ? "Cancelado" : "Recusado", 1050, 1053}};
    int x = 14;
    int n = 0;
    for (const auto& s : situacoes) {
        const int id = pv ? s.idPV : s.idDAV;
        if (id == 0) continue;
        m_situacoes[n++] = {
            s.bit, new wxCheckBox(this, id, Wx(s.rotulo), Pos(this, x, 124), Tam(this, 56, 10))};
        x += 58;
    }
    m_manter = new wxCheckBox(this, pv ? 1051 : 1044, "Manter filtro ativado", Pos(this, 7, 148),
                              Tam(this, 100, 10));
    new wxButton(this, 1001, "&Limpar", Pos(this, 145, 166), Tam(this, 50, 14));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 200, 166), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 255, 166), Tam(this, 50, 14));
    SetClientSize(Tam(this, 313, 187));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { OnLimpar(); }); }, 1001);
}

bool CDlgFiltro::OnInitDialog() {
    const bool r = CQHZVFCDialog::OnInitDialog();
    std::string empresa;
    uint32_t usuario = 0;
    int32_t sessao = 0;
    if (CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo()) {
        empresa = programa->GetAppInfo()->m_empresa;
        usuario = programa->GetAppInfo()->m_usuario;
        sessao = programa->GetAppInfo()->m_sessao;
    }
    for (CQHEditChavePVDAV* chave : {m_chaveInicial, m_chaveFinal}) {
        chave->SetConexoes(m_conexoes);
        chave->Inicializa(empresa, usuario, sessao);
        chave->SetTipoChave(m_programa.tipo);
        chave->SetValidarConteudo(false);
    }
    m_filial->AceitarFilialZero(true);
    const std::pair<CQHEditConsulta*, uint32_t> consultas[] = {
        {m_filial, static_cast<uint32_t>(PreVenda(m_programa) ? 1055 : 1054)},
        {m_vendedor, static_cast<uint32_t>(PreVenda(m_programa) ? 1056 : 1055)},
        {m_cliente, static_cast<uint32_t>(PreVenda(m_programa) ? 1057 : 1056)}};
    for (const auto& [edit, rotulo] : consultas) {
        edit->SetConexoes(m_conexoes);
        edit->Inicializa(empresa, usuario, sessao);
        edit->SetStatic(rotulo);
    }
    Mostra(m_logica.Edicao());
    return r;
}

void CDlgFiltro::Mostra(const FiltroPVDAV& f) {
    m_chaveInicial->SetChave(f.chaveInicial);
    m_chaveFinal->SetChave(f.chaveFinal);
    m_dataInicial->SetData(f.dataInicial);
    m_dataFinal->SetData(f.dataFinal);
    m_filial->SetPosicao(f.filial);
    m_vendedor->SetPosicao(f.vendedor);
    m_cliente->SetPosicao(f.cliente);
    for (const Situacao& s : m_situacoes)
        if (s.caixa) s.caixa->SetValue((f.situacao & s.bit) != 0);
    m_manter->SetValue(f.manter);
}

void CDlgFiltro::OnLimpar() {
    m_logica.Limpa();
    Mostra(m_logica.Edicao());
}

void CDlgFiltro::OnOK() {
    Protegido(this, [&] {
        FiltroPVDAV& f = m_logica.Edicao();
        f.chaveInicial = m_chaveInicial->GetChave(nullptr);
        f.chaveFinal = m_chaveFinal->GetChave(nullptr);
        f.dataInicial = static_cast<uint32_t>(m_dataInicial->GetDataComoNumero());
        f.dataFinal = static_cast<uint32_t>(m_dataFinal->GetDataComoNumero());
        f.filial = m_filial->GetPosicao(nullptr);
        f.vendedor = m_vendedor->GetPosicao(nullptr);
        f.cliente = m_cliente->GetPosicao(nullptr);
        f.situacao = 0;
        for (const Situacao& s : m_situacoes)
            if (s.caixa && s.caixa->GetValue()) f.situacao |= s.bit;
        f.manter = m_manter->GetValue();
        const int32_t recusa = m_logica.Confirma();
        if (recusa != 0) {
            MostraMensagem(recusa, MB_ICONWARNING);
            return;
        }
        EndModal(IDOK);
    });
}
