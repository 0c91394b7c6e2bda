/*
 * Builds and runs the filter dialog from one table of texts and control ids per kind of program.
 * The layout pieces are chained: each starts at the row the previous one returned, so the height
 * follows the number of situation boxes. When the dialog opens, the look-ups are connected and the
 * edited copy is shown; clearing resets that copy and shows it again, and OK reads the controls
 * into it and asks Confirma to accept it. The copy is reached through virtual accessors, so a
 * derived dialog can supply its own.
 */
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
#include "vbtelas/kit/QHEditConsulta.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditVendedor.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {

// The texts and control ids of one program's dialog.
struct IdsFiltro {
    const char* titulo;
    // Index 0 is the start of the range, index 1 its end.
    int chaves[2], datas[2];
    // Branch, salesperson and client: the edit and its description label.
    int consultas[3][2];
    // A program with fewer than six boxes leaves the remaining entries zeroed, and id 0 marks an
    // entry as unused.
    struct {
        uint8_t bit;
        const char* rotulo;
        int id;
    } situacoes[6];
    int manter, limpar;
};

const IdsFiltro kIdsPreVenda = {"Filtro de Pré-Vendas",
                                {1045, 1046},
                                {1047, 1048},
                                {{1052, 1055}, {1053, 1056}, {1054, 1057}},
                                {{kSituacaoPendente, "Pendente", 1058},
                                 {kSituacaoFaturado, "Emitido", 1049},
                                 {kSituacaoCancelado, "Cancelado", 1050}},
                                1051,
                                1001};
// The same number can name different controls in different tables: 1049 is the branch edit here
// but the "Emitido" box in kIdsPreVenda. Ids must therefore be taken from the program's own table.
const IdsFiltro kIdsDocVenda = {"Filtro de Documentos Auxiliares de Venda",
                                {1045, 1046},
                                {1047, 1048},
                                {{1049, 1054}, {1050, 1055}, {1051, 1056}},
                                {{kSituacaoPendente, "Pendente", 1057},
                                 {kSituacaoImpresso, "Impresso ECF", 1058},
                                 {kSituacaoPDF, "Impresso PDF", 1059},
                                 {kSituacaoFaturado, "Emitido", 1052},
                                 {kSituacaoCancelado, "Recusado", 1053}},
                                1044,
                                1001};
const IdsFiltro kIdsOficina = {"Filtro",
                               {1006, 1007},
                               {1008, 1009},
                               {{1010, 1015}, {1012, 1016}, {1013, 1017}},
                               {{kSituacaoPendente, "Pendente", 1018},
                                {kSituacaoFaturado, "Emitido", 1011},
                                {kSituacaoCancelado, "Recusado", 1014},
                                {kSituacaoSubstituido, "Substituído", 1037},
                                {kSituacaoImpresso, "Impresso ECF", 1023},
                                {kSituacaoPDF, "Impresso PDF", 1038}},
                               1005,
                               1004};

// Kinds other than pre-sale and service order fall back to the DAV table.
const IdsFiltro& Ids(const ProgramaPVDAV& p) {
    if (p.tipo == CQHDadosPVDAV::kTipoPV) return kIdsPreVenda;
    return p.tipo == CQHDadosPVDAV::kTipoDAVOS ? kIdsOficina : kIdsDocVenda;
}

// Returns the control it was given, so that creating, placing and storing it fit in one
// expression. The dialog, as parent window, owns the control and destroys it.
template <class C>
C* Coloca(C* controle, wxWindow* dlg, int x, int y, int l, int a) {
    controle->SetPosition(Pos(dlg, x, y));
    controle->SetSize(Tam(dlg, l, a));
    return controle;
}

// Boxes of the situation group in one row: four, as "Impresso ECF" and its
// mark need more than a fifth of the row.
constexpr int kCaixasPorLinha = 4;

}  // namespace

// The program is kept by reference and must outlive the dialog. m_temFiltro records whether a
// filter was passed, which OnInitDialog tests before it shows anything.
CDlgFiltro::CDlgFiltro(const ProgramaPVDAV& programa, FiltroPVDAV* filtro, CQHBufferDados* conexoes)
    : CQHZVFCDialog(static_cast<uint32_t>(programa.dialogoFiltro)),
      m_programa(programa),
      m_logica(filtro),
      m_temFiltro(filtro != nullptr),
      m_conexoes(conexoes) {}

// Runs from the inside out: the header returns 112, the situation group starts there, and the
// footer takes the row below that group.
void CDlgFiltro::CriaControles() { CriaRodape(CriaSituacoes(CriaCabecalho())); }

void CDlgFiltro::PoeLinhaConsulta(const char* rotulo, wxWindow* edit, int idRotulo, int y) {
    // Room for the longest label ("Equipamento:"); the name starts 12 units
    // after the edit, clear of its look-up button.
    new wxStaticText(this, wxID_ANY, Wx(rotulo), Pos(this, 7, y + 2), Tam(this, 48, 10));
    Coloca(edit, this, 57, y, 60, 12);
    // Starts empty; InicializaConsulta later gives this label's id to the look-up, so the id must
    // match the one in the table.
    new wxStaticText(this, idRotulo, "", Pos(this, 129, y + 2), Tam(this, 176, 10));
}

int CDlgFiltro::CriaCabecalho() {
    const IdsFiltro& i = Ids(m_programa);
    SetTitle(Wx(i.titulo));
    new wxStaticBox(this, wxID_ANY, "Chave", Pos(this, 7, 7), Tam(this, 145, 46));
    new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 12, 20), Tam(this, 26, 10));
    m_chaveInicial = Coloca(new CQHEditChavePVDAV(this, i.chaves[0]), this, 40, 18, 105, 12);
    new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 12, 36), Tam(this, 26, 10));
    m_chaveFinal = Coloca(new CQHEditChavePVDAV(this, i.chaves[1]), this, 40, 34, 105, 12);
    new wxStaticBox(this, wxID_ANY, Wx("Período"), Pos(this, 160, 7), Tam(this, 145, 46));
    new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 165, 20), Tam(this, 26, 10));
    m_dataInicial = Coloca(new CQHEditData(this, i.datas[0]), this, 193, 18, 50, 12);
    new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 165, 36), Tam(this, 26, 10));
    m_dataFinal = Coloca(new CQHEditData(this, i.datas[1]), this, 193, 34, 50, 12);
    m_filial =
        LinhaConsulta("Filial:", new CQHEditFilial(this, i.consultas[0][0]), i.consultas[0][1], 60);
    m_vendedor = LinhaConsulta("Vendedor:", new CQHEditVendedor(this, i.consultas[1][0]),
                               i.consultas[1][1], 77);
    m_cliente = LinhaConsulta("Cliente:", new CQHEditCliente(this, i.consultas[2][0]),
                              i.consultas[2][1], 94);
    // The client row ends at 94 + 12 = 106, which leaves a gap of 6 units.
    return 112;
}

int CDlgFiltro::CriaSituacoes(int y) {
    const IdsFiltro& i = Ids(m_programa);
    int quantas = 0;
    for (const auto& s : i.situacoes)
        if (s.id != 0) ++quantas;
    // Rounds up to whole rows: 5 boxes give (5 + 3) / 4 = 2 rows and a height of 16 + 24 = 40,
    // while 3 boxes give one row and 28.
    const int altura = 16 + ((quantas + kCaixasPorLinha - 1) / kCaixasPorLinha) * 12;
    new wxStaticBox(this, wxID_ANY, Wx("Situação"), Pos(this, 7, y), Tam(this, 298, altura));
    int n = 0;
    for (const auto& s : i.situacoes) {
        if (s.id == 0) continue;
        // n counts only the boxes created, so unused entries leave no hole. The fifth box (n = 4)
        // returns to x = 14 one row lower; the fourth starts at 14 + 216 = 230 and ends at 300,
        // inside the group's edge at 305.
        const int x = 14 + (n % kCaixasPorLinha) * 72;
        const int linha = y + 12 + (n / kCaixasPorLinha) * 12;
        // Entries past the last box keep a null pointer, which is why Mostra and OnOK test caixa
        // before using it.
        m_situacoes[n++] = {s.bit, new wxCheckBox(this, s.id, Wx(s.rotulo), Pos(this, x, linha),
                                                  Tam(this, 70, 10))};
    }
    // With the five DAV boxes the footer starts at 112 + 40 + 8 = 160.
    return y + altura + 8;
}

void CDlgFiltro::CriaRodape(int y) {
    const IdsFiltro& i = Ids(m_programa);
    m_manter = new wxCheckBox(this, i.manter, "Manter filtro ativado", Pos(this, 7, y),
                              Tam(this, 100, 10));
    new wxButton(this, i.limpar, "&Limpar", Pos(this, 145, y + 18), Tam(this, 50, 14));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 200, y + 18), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 255, y + 18), Tam(this, 50, 14));
    // The buttons end at y + 32, which leaves a margin of 7 units below them.
    SetClientSize(Tam(this, 313, y + 39));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { OnLimpar(); }); }, i.limpar);
}

namespace {

struct Sessao {
    std::string empresa;
    uint32_t usuario = 0;
    int32_t sessao = 0;
};

// Without a running program the result keeps its defaults: empty company, user 0 and session 0.
Sessao SessaoAtual() {
    Sessao s;
    if (CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo()) {
        s.empresa = programa->GetAppInfo()->m_empresa;
        s.usuario = programa->GetAppInfo()->m_usuario;
        s.sessao = programa->GetAppInfo()->m_sessao;
    }
    return s;
}

}  // namespace

// rotulo is the id of the description label that CriaCabecalho created on the same row as the
// edit.
void CDlgFiltro::InicializaConsulta(CQHEditConsulta* edit, uint32_t rotulo) {
    const Sessao s = SessaoAtual();
    edit->SetConexoes(m_conexoes);
    edit->Inicializa(s.empresa, s.usuario, s.sessao);
    edit->SetStatic(rotulo);
}

// The controls must already exist here, as their pointers are used without a test.
bool CDlgFiltro::OnInitDialog() {
    const bool r = CQHZVFCDialog::OnInitDialog();
    if (!TemFiltro()) return false;
    const Sessao s = SessaoAtual();
    for (CQHEditChavePVDAV* chave : {m_chaveInicial, m_chaveFinal}) {
        chave->SetConexoes(m_conexoes);
        chave->Inicializa(s.empresa, s.usuario, s.sessao);
        chave->SetTipoChave(m_programa.tipo);
        // These edits hold the ends of a range, so their content check is switched off.
        chave->SetValidarConteudo(false);
    }
    // Set before the branch look-up is initialised and before Mostra puts the filter's branch into
    // it.
    m_filial->AceitarFilialZero(true);
    const IdsFiltro& i = Ids(m_programa);
    InicializaConsulta(m_filial, static_cast<uint32_t>(i.consultas[0][1]));
    InicializaConsulta(m_vendedor, static_cast<uint32_t>(i.consultas[1][1]));
    InicializaConsulta(m_cliente, static_cast<uint32_t>(i.consultas[2][1]));
    Mostra();
    return r;
}

// Overwrites every shared control from the edited copy, so anything typed but not yet read into
// the copy is lost. That is what OnLimpar relies on to empty the screen.
void CDlgFiltro::Mostra() {
    const FiltroPVDAV& f = Comum();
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
    MostraCriterios();
}

// Touches only the edited copy: leaving with Cancel afterwards keeps the document's filter as it
// was.
void CDlgFiltro::OnLimpar() {
    Limpa();
    Mostra();
}

void CDlgFiltro::OnOK() {
    Protegido(this, [&] {
        FiltroPVDAV& f = Comum();
        f.chaveInicial = m_chaveInicial->GetChave(nullptr);
        f.chaveFinal = m_chaveFinal->GetChave(nullptr);
        f.dataInicial = static_cast<uint32_t>(m_dataInicial->GetDataComoNumero());
        f.dataFinal = static_cast<uint32_t>(m_dataFinal->GetDataComoNumero());
        f.filial = m_filial->GetPosicao(nullptr);
        f.vendedor = m_vendedor->GetPosicao(nullptr);
        f.cliente = m_cliente->GetPosicao(nullptr);
        // Rebuilt from zero so that an unticked box loses its bit. Bits for which this program has
        // no box are dropped as well.
        f.situacao = 0;
        for (const Situacao& s : m_situacoes)
            if (s.caixa && s.caixa->GetValue()) f.situacao |= s.bit;
        f.manter = m_manter->GetValue();
        // Has to come before Confirma, so that a derived dialog's own criteria are in the copy
        // when it is checked.
        ColetaCriterios();
        const int32_t recusa = Confirma();
        // A non-zero result is the number of the message to show. The dialog then stays open with
        // the input in place, and only 0 closes it.
        if (recusa != 0) {
            MostraMensagem(recusa, MB_ICONWARNING);
            return;
        }
        EndModal(IDOK);
    });
}
