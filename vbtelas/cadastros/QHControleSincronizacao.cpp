// CQHControleSincronizacao: the control files, the transfer lock and the
// download of the local base.

#include "vbtelas/cadastros/QHControleSincronizacao.h"

#include <strings.h>

#include <cstring>
#include <utility>

#include "plataforma/ArquivoTroca.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/PontosFalha.h"
#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHTrocaArquivos.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/base/QHArqEx.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbtelas/cadastros/ArquivosSincronizacao.h"

using namespace arquivos_sincronizacao;

namespace {

// Sets the file facility bits on an engine error to make the class's own result code; 0 stays 0,
// so success can still be tested with != 0.
long Codigo(int engine) {
    return engine == 0 ? 0
                       : static_cast<long>(CQHControleSincronizacao::kFacilidadeArquivo | engine);
}

// Packs the clock as decimal numbers: 14:07:09 is stored as 140709, and the date likewise as year,
// month and day. Both come from one reading, so they cannot fall on different sides of midnight.
void DataHoraAgora(uint32_t* data, uint32_t* hora) {
    const DataHora agora = Relogio::Atual().Agora();
    *data = static_cast<uint32_t>(agora.ano * 10000 + agora.mes * 100 + agora.dia);
    *hora = static_cast<uint32_t>(agora.hora * 10000 + agora.minuto * 100 + agora.segundo);
}

}  // namespace

CQHControleSincronizacao::CQHControleSincronizacao() = default;

// The marks are locals of the operations that take them, so a copy has none to inherit; it shares
// only the settings and the control record read so far.
CQHControleSincronizacao::CQHControleSincronizacao(const CQHControleSincronizacao& outro)
    : CZVInicializador(outro),
      m_regCtrlReplicado(outro.m_regCtrlReplicado),
      m_fabrica(outro.m_fabrica),
      m_avisoTroca(outro.m_avisoTroca) {}

CQHControleSincronizacao& CQHControleSincronizacao::operator=(
    const CQHControleSincronizacao& outro) {
    if (this != &outro) {
        CZVInicializador::operator=(outro);
        m_regCtrlReplicado = outro.m_regCtrlReplicado;
        m_fabrica = outro.m_fabrica;
        m_avisoTroca = outro.m_avisoTroca;
    }
    return *this;
}

CQHControleSincronizacao::~CQHControleSincronizacao() { Finaliza(); }

void CQHControleSincronizacao::SetFabricaObjetoDados(FabricaObjetoDados fabrica) {
    m_fabrica = std::move(fabrica);
}

// Nothing here calls Inicializa; the callers below do so before they use the connections. A
// factory's result is passed on as it is, null included, so callers test for null.
std::unique_ptr<CQHBaseParaRotinas> CQHControleSincronizacao::CriaObjetoDados(bool local) const {
    if (m_fabrica) return m_fabrica(local);
    auto objeto = std::make_unique<CQHBaseParaRotinas>();
    objeto->SetBaseLocal(local);
    return objeto;
}

// ---- Folders and control files ---------------------------------------------

std::string CQHControleSincronizacao::GetPastaReplicado() { return GetDiretorioReplicado(); }

std::string CQHControleSincronizacao::GetPastaTransferencia() {
    return GetDiretorioReplicadoTransferencia();
}

std::string CQHControleSincronizacao::GetArqCtrlReplicacao() const {
    return ConcatenaCaminho(kArquivoControleReplicacao, GetPastaReplicado());
}

std::string CQHControleSincronizacao::GetArqCtrlTransferencia() const {
    return ConcatenaCaminho(kArquivoControleTransferencia, GetPastaTransferencia());
}

std::string CQHControleSincronizacao::GetNomeArquivoLogoFilial() const {
    return ConcatenaCaminho(kArquivoLogoFilial, GetPastaReplicado());
}

// Tests only that the control file is there; what it holds is left to LerArquivoControle.
bool CQHControleSincronizacao::ExisteDadosReplicacao() const {
    return sistemaarquivos::ArquivoComum(GetArqCtrlReplicacao());
}

std::string CQHControleSincronizacao::LeEmpresaControle(const REG_QH_CTRL_REPLICADO& registro) {
    return leiaute::LeTexto(registro.Empresa);
}

// The field has a fixed size: a longer name is cut to it, with no room left for a terminator, and
// a shorter one is padded with zeros. Without the clearing, "AB" written over "XYZ" would read
// back as "ABZ".
void CQHControleSincronizacao::GravaEmpresaControle(REG_QH_CTRL_REPLICADO* registro,
                                                    const std::string& empresa) {
    std::memset(registro->Empresa, 0, sizeof registro->Empresa);
    std::memcpy(registro->Empresa, empresa.data(),
                std::min(empresa.size(), sizeof registro->Empresa));
}

std::string CQHControleSincronizacao::LeSerialControle(const REG_QH_CTRL_REPLICADO& registro) {
    return leiaute::LeTexto(registro.NumeroSerial);
}

void CQHControleSincronizacao::GravaSerialControle(REG_QH_CTRL_REPLICADO* registro,
                                                   const std::string& serie) {
    std::memset(registro->NumeroSerial, 0, sizeof registro->NumeroSerial);
    std::memcpy(registro->NumeroSerial, serie.data(),
                std::min(serie.size(), sizeof registro->NumeroSerial));
}

// Compares with the record in memory, so LerArquivoControle must have run first. Case is ignored
// and no more than the field's size is compared, so a serial that GravaSerialControle had to cut
// still matches its full form.
bool CQHControleSincronizacao::ArquivoControleValido(const std::string& serie) const {
    return strncasecmp(LeSerialControle(m_regCtrlReplicado).c_str(), serie.c_str(),
                       sizeof m_regCtrlReplicado.NumeroSerial) == 0;
}

// The record is cleared first and filled only after a good read, so a failure leaves it blank and
// not half read. An end of file comes back as plain ARQ_FIM_ARQUIVO, without the facility bits,
// which lets a caller tell an empty control file from a failed read.
long CQHControleSincronizacao::LerArquivoControle() {
    m_regCtrlReplicado = REG_QH_CTRL_REPLICADO{};
    CQHArqEx arquivo;
    if (const int e =
            arquivo.Abre(GetArqCtrlReplicacao(), 'L', sizeof m_regCtrlReplicado, false, true);
        e != 0) {
        return Codigo(e);
    }
    REG_QH_CTRL_REPLICADO lido{};
    const int e = arquivo.LeCabecalho(&lido);
    if (e == ARQ_FIM_ARQUIVO) return ARQ_FIM_ARQUIVO;
    if (e != 0) return Codigo(e);
    m_regCtrlReplicado = lido;
    return 0;
}

// Success depends on the flush as well: a header that GravaCabecalho accepted but that could not
// be flushed still comes back as an error.
long CQHControleSincronizacao::GravarArquivoReplicacao() {
    CQHArqEx arquivo;
    if (const int e =
            arquivo.Abre(GetArqCtrlReplicacao(), 'G', sizeof m_regCtrlReplicado, true, true);
        e != 0) {
        return Codigo(e);
    }
    if (const int e = arquivo.GravaCabecalho(&m_regCtrlReplicado, sizeof m_regCtrlReplicado);
        e != 0) {
        return Codigo(e);
    }
    return Codigo(arquivo.Flush());
}

// A control file that is missing, cannot be opened or cannot be read gives kStatusNenhum, and
// *registro is then left untouched, so the caller must set it beforehand. No mark is taken here;
// the callers below take it before they ask.
uint8_t CQHControleSincronizacao::GetStatusControleTransferencia(
    REG_QH_CTRL_TRANSFERENCIA* registro) const {
    const std::string caminho = GetArqCtrlTransferencia();
    if (!sistemaarquivos::ArquivoComum(caminho)) return kStatusNenhum;
    CQHArqEx arquivo;
    REG_QH_CTRL_TRANSFERENCIA lido{};
    if (arquivo.Abre(caminho, 'L', sizeof lido, false, true) != 0) return kStatusNenhum;
    if (arquivo.LeCabecalho(&lido) != 0) return kStatusNenhum;
    if (registro != nullptr) *registro = lido;
    return lido.Status;
}

// ---- Transfer lock and status ----------------------------------------------

long CQHControleSincronizacao::TomaMarca(CQHArqMarca* marca, const char* rotina) const {
    // The mark is created in the caller's object and so belongs to the caller's scope, not to this
    // helper. The operations share one mark name in the transfer folder, which is what keeps them
    // apart.
    const int32_t e = marca->CriaMarca(GetPastaTransferencia(), kMarcaTransferencia);
    if (e == 0) return 0;
    GravaTrace("Falha %s (QH_MARCA_BASE_LOCAL)\n", rotina);
    return Codigo(e);
}

// Reserves the transfer folder for a new download. The mark is a local of this call; during the
// long download that follows, it is the stored kStatusBaixando that turns a second caller away
// with kTransferenciaEmAndamento.
long CQHControleSincronizacao::IniciarControleTransferencia(const std::string& serie,
                                                            uint32_t grupos) {
    CQHArqMarca marca;
    if (const long r = TomaMarca(&marca, "IniciarControleTransferencia"); r != 0) return r;
    // The status first: a download in progress keeps its staged files.
    const uint8_t status = GetStatusControleTransferencia();
    if (status == kStatusBaixando || status == kStatusCopiando) return kTransferenciaEmAndamento;
    DeletarTodosArquivosTransferencia();

    REG_QH_CTRL_TRANSFERENCIA registro{};
    DataHoraAgora(&registro.Data, &registro.Hora);
    // The groups and the serial are stored for later: VerificarAtualizacaoAutomaticaBaseLocal
    // reads them back to tell the server what was updated.
    registro.FlagsAtualizacao = grupos;
    registro.CodigoErro = 0;
    std::memcpy(registro.NumeroSerial, serie.data(),
                std::min(serie.size(), sizeof registro.NumeroSerial));
    // Marked in progress while the files arrive, so the automatic update
    // never copies a half-filled folder.
    registro.Status = kStatusBaixando;
    CQHArqEx arquivo;
    if (const int e = arquivo.Abre(GetArqCtrlTransferencia(), 'G', sizeof registro, true, true);
        e != 0) {
        return Codigo(e);
    }
    if (const int e = arquivo.GravaCabecalho(&registro, sizeof registro); e != 0) return Codigo(e);
    return Codigo(arquivo.Flush());
}

// Rewrites status, error code and time, keeping the groups and the serial already in the record;
// an unreadable header starts from a blank one. On success it returns the codigo it was given, not
// a fixed 0: storing kStatusCopiado with 0 gives 0, storing a failure gives that failure back.
// trava is false for a caller that already holds the mark.
long CQHControleSincronizacao::AlterarStatusControleTransferencia(uint8_t status, long codigo,
                                                                  bool trava) {
    CQHArqMarca marca;
    if (trava) {
        if (const long r = TomaMarca(&marca, "AlterarStatusControleTransferencia"); r != 0) {
            return r;
        }
    }
    CQHArqEx arquivo;
    REG_QH_CTRL_TRANSFERENCIA registro{};
    if (const int e = arquivo.Abre(GetArqCtrlTransferencia(), 'G', sizeof registro, true, true);
        e != 0) {
        return Codigo(e);
    }
    if (arquivo.LeCabecalho(&registro) != 0) registro = REG_QH_CTRL_TRANSFERENCIA{};
    DataHoraAgora(&registro.Data, &registro.Hora);
    registro.Status = status;
    registro.CodigoErro = static_cast<int32_t>(codigo);
    if (const int e = arquivo.GravaCabecalho(&registro, sizeof registro); e != 0) return Codigo(e);
    if (const int e = arquivo.Flush(); e != 0) return Codigo(e);
    return codigo;
}

// Gives codigo back when the failure was recorded, otherwise the error met while recording it.
long CQHControleSincronizacao::SetErroControleTransferencia(long codigo) {
    DeletarTodosArquivosTransferencia();
    return AlterarStatusControleTransferencia(kStatusFalha, codigo, false);
}

// Unlike SetErroControleTransferencia, returns the original code even when the status could not be
// written, so the first cause of the failure is not hidden by a later one.
long CQHControleSincronizacao::FalhaDownload(long codigo) {
    DeletarTodosArquivosTransferencia();
    AlterarStatusControleTransferencia(kStatusFalha, codigo, false);
    return codigo;
}

// Turns a download left at kStatusBaixando into a recorded failure, so that
// IniciarControleTransferencia accepts a new one. Returns 0 when there was nothing to reset, 1
// when it was reset, and otherwise an error.
long CQHControleSincronizacao::ReiniciarTransferenciaInterrompida() {
    CQHArqMarca marca;
    if (const long r = TomaMarca(&marca, "ReiniciarTransferenciaInterrompida"); r != 0) return r;
    if (GetStatusControleTransferencia() != kStatusBaixando) return 0;
    DeletarTodosArquivosTransferencia();
    const long r =
        AlterarStatusControleTransferencia(kStatusFalha, kTransferenciaInterrompida, false);
    // The status change returns the code it stored, so getting kTransferenciaInterrompida back
    // means that the write went through.
    return r == kTransferenciaInterrompida ? 1 : r;
}

// ---- Files -----------------------------------------------------------------

bool CQHControleSincronizacao::PodeAtualizarArquivoDados(const std::string& caminho) {
    // The folder is dropped and case ignored before comparing. A file on this list is downloaded
    // again even when the local base already has it.
    const std::string nome = ExtraiNomeArquivo(caminho);
    for (const char* configuracao :
         {"QHMESTRE.DAT", "QHATALHO.DAT", "QHMESFIL.DAT", "QHLIMDES.DAT", "QHUSUPRM.DAT"}) {
        if (strcasecmp(nome.c_str(), configuracao) == 0) return true;
    }
    return false;
}

// Accepts 1 to 64 ASCII letters, digits or underscores, a dot, and DAT or ZVZ in either case. The
// split is at the first dot and the extension is all that follows: "A.DAT.X" fails on "DAT.X",
// "../A.DAT" fails because its first dot is at position 0, and "B/A.DAT" fails on the slash.
bool CQHControleSincronizacao::NomeArquivoServidorValido(const std::string& nome) {
    const size_t ponto = nome.find('.');
    if (ponto == std::string::npos || ponto == 0 || ponto > 64) return false;
    for (size_t i = 0; i < ponto; ++i) {
        const unsigned char c = static_cast<unsigned char>(nome[i]);
        const bool valido =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!valido) return false;
    }
    const std::string extensao = nome.substr(ponto + 1);
    return strcasecmp(extensao.c_str(), "DAT") == 0 || strcasecmp(extensao.c_str(), "ZVZ") == 0;
}

// Stops at the first file that cannot be removed, so false may mean a folder already partly
// emptied. A false from pontosfalha::Passo counts as a failed removal.
bool CQHControleSincronizacao::DeletarTodosArquivosTransferencia() {
    const std::string pasta = GetPastaTransferencia();
    for (const std::string& nome : ArquivosDados(pasta)) {
        const std::string caminho = ConcatenaCaminho(nome, pasta);
        if (!pontosfalha::Passo(pontosfalha::Ponto::RemoveArquivo, caminho.c_str())) return false;
        if (sistemaarquivos::RemoveArquivo(caminho) != 0) return false;
    }
    return true;
}

// A missing file counts as removed. Otherwise there are up to 20 tries with a Dorme(50) before
// each but the first, 19 waits or 950 in all, to get past a removal that fails only for a moment.
bool CQHControleSincronizacao::DeletarArquivoControleTransferencia() {
    const std::string caminho = GetArqCtrlTransferencia();
    if (!arquivotroca::Existe(caminho)) return true;
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        if (tentativa > 0) Relogio::Atual().Dorme(50);
        if (sistemaarquivos::RemoveArquivo(caminho) == 0) return true;
    }
    return false;
}

// The list of renames, written between copying and renaming, divides the failures. Before it, the
// copies are discarded and kStatusFalha is recorded; after it, status and list stay for
// ConcluirTransferenciaInterrompida to finish the work. VerificarAtualizacaoAutomaticaBaseLocal
// passes trava false because it already holds the mark.
long CQHControleSincronizacao::TransferirTodosArquivos(const std::string& origem,
                                                       const std::string& destino, bool trava) {
    CQHArqMarca marca;
    if (trava) {
        if (const long r = TomaMarca(&marca, "TransferirTodosArquivos"); r != 0) return r;
    }
    // A list left by an earlier copy names other copies than this one's.
    sistemaarquivos::RemoveArquivo(GetArqRenomeacao());
    // Must come after the old list is gone: kStatusCopiando with a list beside it means that
    // renames had begun, and a restart would then act on stale names.
    if (const long r = AlterarStatusControleTransferencia(kStatusCopiando, 0, false); r < 0) {
        return r;
    }

    // Every file is first copied whole under a name of its own beside its
    // target; only then are they renamed in, so a failure up to there
    // leaves the local base as it was.
    RemoveCopiasPendentes(destino);
    const std::vector<std::string> nomes = ArquivosDados(origem);
    for (const std::string& nome : nomes) {
        const std::string copia = ConcatenaCaminho(nome + kSufixoCopia, destino);
        if (!gravacao::Copia(ConcatenaCaminho(nome, origem), copia)) {
            RemoveCopiasPendentes(destino);
            return SetErroControleTransferencia(kFalhaCopiaBaseLocal);
        }
    }

    // Every copy whole on the disk, then the list of the renames: from here
    // on a process killed in between leaves the renames for the next start
    // to finish, never a base made of two downloads.
    sistemaarquivos::SincronizaPasta(destino);
    // One name per line, each closed by a newline, because ConcluirTransferenciaInterrompida takes
    // a name only when it finds the newline after it.
    std::string lista;
    for (const std::string& nome : nomes) lista += nome + "\n";
    if (!gravacao::Grava(GetArqRenomeacao(), lista)) {
        RemoveCopiasPendentes(destino);
        return SetErroControleTransferencia(kFalhaCopiaBaseLocal);
    }

    // The notice brackets the renames and is lifted after a failure too, since the result is
    // tested only afterwards.
    if (m_avisoTroca) m_avisoTroca(true);
    const long resultado = RenomeiaCopias(nomes, destino);
    CQHArqEx::LimpaMarcaCompartilhada();
    if (m_avisoTroca) m_avisoTroca(false);
    // Some files may be new already: the status stays 4, the list stays.
    if (resultado < 0) return resultado;
    return ConcluiRenomeacao();
}

// Can be run again with the same list. If three names were due and the process stopped after the
// first rename, a second run passes over the first and renames the other two. It stops at the
// first failure but still syncs the folder, for the renames already made.
long CQHControleSincronizacao::RenomeiaCopias(const std::vector<std::string>& nomes,
                                              const std::string& destino) {
    long resultado = 0;
    for (const std::string& nome : nomes) {
        const std::string copia = ConcatenaCaminho(nome + kSufixoCopia, destino);
        // Renamed in before a kill: nothing left to do for it.
        if (!arquivotroca::Existe(copia)) continue;
        const std::string alvo = ConcatenaCaminho(nome, destino);
        if (!pontosfalha::Passo(pontosfalha::Ponto::RenomeiaArquivo, alvo.c_str()) ||
            arquivotroca::Renomeia(copia, alvo) != 0) {
            resultado = kFalhaCopiaBaseLocal;
            break;
        }
    }
    sistemaarquivos::SincronizaPasta(destino);
    return resultado;
}

// The order lets a stop at any point be picked up later. Until the status changes, the list is
// still there, and a repeat finds no copies left to rename and ends here again; afterwards only an
// old list remains to be removed. Removing the list before the status would look like a stop among
// the copies, and a finished update would be recorded as a failure.
long CQHControleSincronizacao::ConcluiRenomeacao() {
    if (!DeletarTodosArquivosTransferencia()) return kFalhaCopiaBaseLocal;
    if (const long r = AlterarStatusControleTransferencia(kStatusCopiado, 0, false); r < 0) {
        return r;
    }
    sistemaarquivos::RemoveArquivo(GetArqRenomeacao());
    return 0;
}

std::string CQHControleSincronizacao::GetArqRenomeacao() const {
    return ConcatenaCaminho(kArquivoRenomeacao, GetPastaTransferencia());
}

// Settles a copy that was cut short, judging by status and list. A status other than
// kStatusCopiando needs nothing and gives 0; copying without a list is undone and gives
// kTransferenciaDesfeita; copying with a list is finished and gives kTransferenciaConcluida. Other
// values are errors. The mark is held to the end, so the inner calls do not take it.
long CQHControleSincronizacao::ConcluirTransferenciaInterrompida() {
    CQHArqMarca marca;
    if (const long r = TomaMarca(&marca, "ConcluirTransferenciaInterrompida"); r != 0) return r;
    const std::string renomeacao = GetArqRenomeacao();
    const bool renomeando = arquivotroca::Existe(renomeacao);
    if (GetStatusControleTransferencia() != kStatusCopiando) {
        // Done before the list could go: nothing else is left of it.
        if (renomeando) sistemaarquivos::RemoveArquivo(renomeacao);
        return 0;
    }
    const std::string replicado = GetPastaReplicado();
    if (!renomeando) {
        // Cut while the copies were written: the base is as it was.
        RemoveCopiasPendentes(replicado);
        const long r = SetErroControleTransferencia(static_cast<long>(kTransferenciaInterrompida));
        return r == kTransferenciaInterrompida ? kTransferenciaDesfeita : r;
    }
    // Cut among the renames: every copy was whole before the first one.
    std::string lista;
    if (!sistemaarquivos::LeArquivoInteiro(renomeacao, &lista, 1 << 20))
        return kFalhaCopiaBaseLocal;
    std::vector<std::string> nomes;
    size_t inicio = 0;
    // Goes from newline to newline: for A.DAT and B.DAT they are found at 5 and 11, and then the
    // search ends. The whole list is checked before the first rename, so a bad name stops the work
    // with nothing changed.
    for (size_t fim; (fim = lista.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
        const std::string nome = lista.substr(inicio, fim - inicio);
        // Only names of data files of this folder, as the download wrote them.
        if (!NomeArquivoServidorValido(nome)) return kFalhaCopiaBaseLocal;
        nomes.push_back(nome);
    }
    if (const long r = RenomeiaCopias(nomes, replicado); r < 0) return r;
    CQHArqEx::LimpaMarcaCompartilhada();
    if (const long r = ConcluiRenomeacao(); r < 0) return r;
    return kTransferenciaConcluida;
}

// ---- Download --------------------------------------------------------------

long CQHControleSincronizacao::TransferirLogoFilial(CQHBaseParaRotinas* servidor,
                                                    const std::string& serie) {
    // The old logo goes first, so a branch that no longer has one does not keep the last one
    // received. The serial leads to the ECF record and that to the branch; with no branch, or an
    // empty logo, nothing is written and the status of the last server call is returned.
    const std::string logo = GetNomeArquivoLogoFilial();
    if (arquivotroca::Existe(logo)) sistemaarquivos::RemoveArquivo(logo);
    CQHDadosEmissorECF emissor;
    long status = servidor->GetConexoes()->LeEmissorECFFromSerial(serie, &emissor, 1);
    if (status >= 0 && emissor.GetPonteiroFilial() != 0) {
        T_Lista<uint8_t> bytes;
        status = servidor->GetConexoes()->GetLogoFilial(emissor.GetPonteiroFilial(), &bytes);
        if (status >= 0 && bytes.GetQuantidade() > 0) {
            std::string conteudo;
            conteudo.reserve(static_cast<size_t>(bytes.GetQuantidade()));
            for (int i = 0; i < bytes.GetQuantidade(); ++i) {
                conteudo.push_back(static_cast<char>(bytes.GetRef(i)));
            }
            gravacao::Grava(logo, conteudo);  // a logo that cannot be written is skipped
        }
    }
    return status;
}

long CQHControleSincronizacao::InformaSincronizacao(CQHBaseParaRotinas* servidor, uint32_t flags,
                                                    uint32_t data, const std::string& serie) {
    CQHDadosInfoSincronizacao informacao;
    informacao.SetFlagsAtualizacao(flags);
    informacao.SetDataUltimoMovimento(data);
    informacao.SetNumeroSerial(serie);
    return servidor->GetConexoes()->AtualizaDataSincronizacao(&informacao);
}

// In the background this stops at kStatusPronto and leaves the swap to
// VerificarAtualizacaoAutomaticaBaseLocal; interactively it also fetches the logo, swaps the files
// in and informs the server. Removing the control file makes the status read kStatusNenhum, so an
// old kStatusBaixando no longer blocks. Once the folder is reserved, a failed step has to record
// kStatusFalha, or the folder would stay reserved.
long CQHControleSincronizacao::GetBaseLocalFromServidor(const std::string& serie, uint32_t grupos,
                                                        bool segundoPlano) {
    // A blocked earlier transfer never stops an interactive download.
    if (!segundoPlano) DeletarArquivoControleTransferencia();
    if (const long r = IniciarControleTransferencia(serie, grupos); r != 0) return r;

    std::unique_ptr<CQHBaseParaRotinas> servidor = CriaObjetoDados(false);
    if (!servidor) return FalhaDownload(E_FAIL);
    if (const long r = servidor->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0) {
        return FalhaDownload(r);
    }
    if (!segundoPlano) {
        if (const long r = TransferirLogoFilial(servidor.get(), serie); r < 0) {
            return FalhaDownload(r);
        }
    }

    std::vector<std::string> nomes;
    if (const long r = servidor->GetConexoes()->BuscaListaArquivos(serie, grupos, &nomes); r < 0) {
        return FalhaDownload(r);
    }
    // Names from the server become local paths: bare names only.
    for (const std::string& nome : nomes) {
        // The whole list is checked before the first data file is fetched, so one bad name refuses
        // the download and not just that file.
        if (!NomeArquivoServidorValido(nome)) return FalhaDownload(E_INVALIDARG);
    }

    CQHTrocaArquivos troca;
    troca.SetConexoes(servidor->GetConexoes());
    if (const long r = troca.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0) {
        return FalhaDownload(r);
    }
    CQHControleArqReplicacao replicacao;
    replicacao.SetConexoes(servidor->GetConexoes());
    if (const long r = replicacao.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        r < 0) {
        return SetErroControleTransferencia(r);
    }

    const std::string replicado = GetPastaReplicado();
    const std::string transferencia = GetPastaTransferencia();
    // Files land in the transfer folder, so a failure partway leaves the local base's data as it
    // was. Only names that ExtensaoDados accepts can be skipped; the packed ones are fetched each
    // time.
    for (const std::string& nome : nomes) {
        // A data file already in the local base stays, but the settings files.
        if (ExtensaoDados(nome) &&
            sistemaarquivos::ArquivoComum(ConcatenaCaminho(nome, replicado)) &&
            !PodeAtualizarArquivoDados(nome)) {
            continue;
        }
        const std::string etapa = ConcatenaCaminho(nome, transferencia);
        if (const long r = troca.Read(TipoArquivoDadosEmpresa, nome.c_str(), etapa.c_str(), true);
            r < 0) {
            return FalhaDownload(r);
        }
    }
    // Unpacking waits until the whole list has arrived. Each archive must also be removed after it
    // is unpacked; if either step fails, the staged files are discarded and kFalhaDescompactacao
    // is recorded.
    for (const std::string& nome : nomes) {
        if (ExtensaoDados(nome)) continue;
        const std::string etapa = ConcatenaCaminho(nome, transferencia);
        if (!replicacao.DescompactarArquivo(transferencia, nome) ||
            sistemaarquivos::RemoveArquivo(etapa) != 0) {
            DeletarTodosArquivosTransferencia();
            return AlterarStatusControleTransferencia(kStatusFalha, kFalhaDescompactacao, false);
        }
    }

    // Takes the mark, as this method holds none itself: the earlier one was a local of
    // IniciarControleTransferencia. From kStatusPronto on, the files are ready for the automatic
    // update to copy.
    long resultado = AlterarStatusControleTransferencia(kStatusPronto, 0, true);
    // Never left marked in progress: that would block every later download.
    if (resultado < 0) return FalhaDownload(resultado);
    if (!segundoPlano) {
        // The error goes back without FalhaDownload, which would delete the staged files and
        // overwrite the kStatusCopiando that an interrupted rename needs for its recovery.
        if (const long r = TransferirTodosArquivos(transferencia, replicado, false); r < 0) {
            return r;
        }
        CQHDadosInfoSincronizacao informacao;
        informacao.SetFlagsAtualizacao(grupos & kMascaraGrupos);
        informacao.SetNumeroSerial(serie);
        // The local base is already swapped by now, so a negative answer here means only that the
        // server was not informed.
        resultado = servidor->GetConexoes()->AtualizaDataSincronizacao(&informacao);
    }
    return resultado;
}

// Copies in a download that reached kStatusPronto. Returns 1 when the files were copied, 0 when
// none were ready or the copy failed, and a file error when the mark could not be taken; the trace
// tells the two zeros apart.
long CQHControleSincronizacao::VerificarAtualizacaoAutomaticaBaseLocal() {
    GravaTrace("VerificarAtualizacaoAutomaticaBaseLocal\n");
    CQHArqMarca marca;
    if (const int32_t e = marca.CriaMarca(GetPastaTransferencia(), kMarcaTransferencia); e != 0) {
        GravaTrace("Falha VerificarAtualizacaoAutomaticaBaseLocal (QH_MARCA_BASE_LOCAL).\n");
        return Codigo(e);
    }
    // Read before the copy and kept, as its groups and serial go to the server afterwards.
    REG_QH_CTRL_TRANSFERENCIA registro{};
    const uint8_t status = GetStatusControleTransferencia(&registro);
    if (status != kStatusPronto) {
        GravaTrace("Atualização não efetuada. Status(%d)\n", status);
        return 0;
    }
    if (TransferirTodosArquivos(GetPastaTransferencia(), GetPastaReplicado(), false) < 0) {
        GravaTrace("Falha ao efetuar transferência dos dados!\n");
        return 0;
    }
    GravaTrace("Transferência dos dados efetuada!\n");
    if (AlterarStatusControleTransferencia(kStatusCopiado, 0, false) < 0) {
        GravaTrace("Falha alterar status do arquivo de controle!\n");
    }
    // Informing the server does not affect the result: without a data object, or when Inicializa
    // or the call itself fails, the answer is still 1, because the files are already in place. The
    // date of the last movement is sent as 0.
    std::unique_ptr<CQHBaseParaRotinas> servidor = CriaObjetoDados(false);
    if (servidor && servidor->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) >= 0) {
        InformaSincronizacao(servidor.get(), registro.FlagsAtualizacao & kMascaraGrupos, 0,
                             leiaute::LeTexto(registro.NumeroSerial));
    }
    return 1;
}
