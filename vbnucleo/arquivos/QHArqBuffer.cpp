/*
 * Opens, closes and suspends a group of files as one unit. An opening call that cannot keep the
 * open files closes them, stores the new selection and mode, and has the derived class's OnAbrir
 * open the group, where MontaNome turns each base path into the selected name. A writer's close or
 * suspension first syncs the written files together, then flushes each one, which picks up
 * whatever is left. A suspended group stays open without its share locks, and RetomaGrupo keeps it
 * only while the names still lead to the same files.
 */
#include "vbnucleo/arquivos/QHArqBuffer.h"

#include <ctime>
#include <vector>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/SincronizacaoParalela.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace {

// Open flags of the text files: create (deny write), then read-write deny
// write for a writer, or read deny none for a reader.
constexpr uint32_t kCriaTexto =
    ArquivoPosix::modeCreate | ArquivoPosix::shareDenyWrite | ArquivoPosix::modeReadWrite;
constexpr uint32_t kGravaTexto = ArquivoPosix::shareDenyWrite | ArquivoPosix::modeReadWrite;
constexpr uint32_t kLeTexto = ArquivoPosix::shareDenyNone | ArquivoPosix::modeRead;

// A folder changed this close to the moment it was looked at may change
// again within the same time stamp: its files are then checked one by one.
constexpr int64_t kFolgaPastaNs = 2'000'000'000;

// Wall-clock time, because it is compared with the folder's modification stamp; a monotonic clock
// has another origin.
int64_t AgoraNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

std::string PastaDe(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? std::string(".") : caminho.substr(0, barra);
}

}  // namespace

// Replicado picks which folder must be known, so it has to be set before this runs; no file is
// opened here.
long CQHArqBuffer::OnInicializa() {
    Arquivos.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (Replicado) {
        if (Arquivos.GetDiretorioLocal().empty()) return QH_E_SEM_DIRETORIO_REPLICADO;
    } else if (Arquivos.GetDiretorioDados().empty()) {
        return QH_E_SEM_DIRETORIO_DADOS;
    }
    return 0;
}

long CQHArqBuffer::OnFinaliza() {
    if (const long r = Fechar(); r < 0) return r;
    Replicado = false;
    Transferencia = false;
    Aberto = false;
    PeriodoDia = false;
    Periodo = 0;
    Sequencia = 0;
    TamanhoSequencia = 0;
    Modo = 'L';
    if (Arquivos.EstaInicializado()) Arquivos.Finaliza();
    return 0;
}

long CQHArqBuffer::AbreSelecao() {
    if (const long r = OnAbrir(); r < 0) {
        // The files opened before the failure are closed now: the engine
        // would keep them on their old names under the next selection.
        OnFechar();
        return r;
    }
    Aberto = true;
    return 0;
}

long CQHArqBuffer::Abrir(char modo) {
    if (Aberto && Modo == modo) return 0;
    if (Aberto) {
        if (const long r = Fechar(); r < 0) return r;
    }
    Periodo = 0;
    PeriodoDia = false;
    Sequencia = 0;
    TamanhoSequencia = 0;
    Modo = modo;
    return AbreSelecao();
}

long CQHArqBuffer::AbrirPeriodo(int32_t periodo, char modo, bool dia) {
    // A record of no date would be written into the plain, undated files.
    if (periodo == 0 && modo == 'G') return E_INVALIDARG;
    if (Aberto && periodo == Periodo && modo == Modo && dia == PeriodoDia) return 0;
    if (Aberto) {
        if (const long r = Fechar(); r < 0) return r;
    }
    Periodo = periodo;
    PeriodoDia = dia;
    Sequencia = 0;
    TamanhoSequencia = 0;
    Modo = modo;
    return AbreSelecao();
}

long CQHArqBuffer::AbrirSequencia(int32_t sequencia, uint16_t tamanho, char modo) {
    if (Aberto && sequencia == Sequencia && tamanho == TamanhoSequencia && modo == Modo) return 0;
    if (Aberto) {
        if (const long r = Fechar(); r < 0) return r;
    }
    Sequencia = sequencia;
    TamanhoSequencia = tamanho;
    // MontaNome looks at the period first, so one left over would hide the sequence.
    Periodo = 0;
    PeriodoDia = false;
    Modo = modo;
    return AbreSelecao();
}

long CQHArqBuffer::Fechar() {
    const long r = OnFechar();
    // Cleared even when the close failed, so the next opening call cannot take its shortcut and
    // return 0 over closed files.
    Aberto = false;
    return r;
}

ArquivoPosix* CQHArqBuffer::ArquivoAbertoDe(const ArquivoDoGrupo& a) {
    return a.registros ? a.registros->ArquivoAberto() : a.textos->ArquivoAberto();
}

long CQHArqBuffer::Suspende() { return Fechar(); }

long CQHArqBuffer::Retoma() { return 0; }

long CQHArqBuffer::SuspendeGrupo(std::span<const ArquivoDoGrupo> grupo, CQHArqEx* extra) {
    // Only a writer's open group is suspended; for a reader or a closed buffer this closes the
    // group and just lets go of extra's share lock.
    if (!Aberto || Modo != 'G') {
        const long r = Fechar();
        if (extra != nullptr && extra->ArquivoAberto()) extra->ArquivoAberto()->SoltaPartilha();
        return r;
    }
    DescarregaJuntos(grupo, extra);
    long primeiro = 0;
    for (const ArquivoDoGrupo& a : grupo) {
        // Flushes what the joint sync left over: a lone pending file, or one whose sync failed.
        // The loop goes on after a failure and keeps the first.
        const int e = a.registros ? a.registros->Flush() : a.textos->Flush();
        if (e != 0 && primeiro == 0) primeiro = StatusArquivo(e);
    }
    if (extra != nullptr) {
        if (const int e = extra->Flush(); e != 0 && primeiro == 0) primeiro = StatusArquivo(e);
    }
    // Share locks are let go only after every flush succeeded; on a failure the group is closed
    // instead, and the flush's status is returned, not the close's.
    if (primeiro < 0) {
        Fechar();
        return primeiro;
    }
    for (const ArquivoDoGrupo& a : grupo) {
        if (ArquivoPosix* arquivo = ArquivoAbertoDe(a)) arquivo->SoltaPartilha();
    }
    if (extra != nullptr && extra->ArquivoAberto()) extra->ArquivoAberto()->SoltaPartilha();
    // The first entry must exist and be a record file, since its path names the folder that stands
    // for the whole group.
    pastaSuspensa_ = PastaDe(grupo.front().registros->GetFilePath());
    // Taken before the folder is read: a change in between is stamped close to or after this
    // moment, which makes RetomaGrupo check file by file.
    momentoSuspensaoNs_ = AgoraNs();
    identidadePasta_ = LeIdentidadeArquivo(pastaSuspensa_);
    return 0;
}

bool CQHArqBuffer::MesmosArquivos(std::span<const ArquivoDoGrupo> grupo) {
    for (const ArquivoDoGrupo& a : grupo) {
        ArquivoPosix* arquivo = ArquivoAbertoDe(a);
        if (arquivo == nullptr) return false;
        uint64_t dispositivo = 0, inode = 0;
        if (!arquivo->Identidade(&dispositivo, &inode)) return false;
        const IdentidadeArquivo agora =
            LeIdentidadeArquivo(MontaNome((Arquivos.*a.caminho)(Replicado, false)));
        // Device and inode tell whether the open file is still the one under its name: a file
        // replaced by a rename keeps the name but not the inode.
        if (agora.tamanho < 0 || agora.dispositivo != dispositivo || agora.inode != inode) {
            return false;
        }
    }
    return true;
}

long CQHArqBuffer::RetomaGrupo(std::span<const ArquivoDoGrupo> grupo, CQHArqEx* extra) {
    if (extra != nullptr && extra->ArquivoAberto() &&
        extra->ArquivoAberto()->RetomaPartilha() != CausaArquivo::none) {
        // Not the group's: closed on its own, reopened by its owner.
        extra->Fecha();
    }
    if (!Aberto || pastaSuspensa_.empty()) return 0;
    const IdentidadeArquivo pasta = LeIdentidadeArquivo(pastaSuspensa_);
    // Folder changed at 10.0 s: suspended at 13.0 s, 12.0 is below 13.0 and an equal identity is
    // enough; suspended at 11.5 s, 12.0 is not below it and MesmosArquivos checks each file.
    const bool pastaIgual = pasta.tamanho >= 0 && pasta == identidadePasta_ &&
                            pasta.modificacaoNs + kFolgaPastaNs < momentoSuspensaoNs_;
    pastaSuspensa_.clear();
    bool valido = pastaIgual || MesmosArquivos(grupo);
    for (const ArquivoDoGrupo& a : grupo) {
        if (!valido) break;
        ArquivoPosix* arquivo = ArquivoAbertoDe(a);
        valido = arquivo != nullptr && arquivo->RetomaPartilha() == CausaArquivo::none;
    }
    // Other writers may have changed the contents even when the files are the same, so the read
    // windows cannot be kept.
    EsqueceJanelas(grupo);
    if (!valido) return Fechar();
    return 0;
}

int CQHArqBuffer::ExisteArquivo(uint64_t, int32_t, bool) { return 0; }

int CQHArqBuffer::ExisteArquivoSequencia(uint64_t, int32_t, uint16_t) { return 0; }

std::string CQHArqBuffer::MontaNome(const std::string& nome) const {
    if (Periodo != 0) {
        const auto periodo = static_cast<uint32_t>(Periodo);
        return PeriodoDia ? Arquivos.MontaArquivoDMA(nome, periodo)
                          : Arquivos.MontaArquivoMA(nome, periodo);
    }
    // Reached only without a period. The sequence is recognised by TamanhoSequencia, so number 0
    // is a valid one; with both at zero the name stays as given.
    if (TamanhoSequencia != 0) {
        return Arquivos.MontaArquivoSequencia(nome, Sequencia, TamanhoSequencia);
    }
    return nome;
}

long CQHArqBuffer::AbreArquivo(CQHArqEx* arquivo, const std::string& nome,
                               uint32_t tamanhoRegistro) {
    return StatusArquivo(
        arquivo->Abre(MontaNome(nome), Modo, tamanhoRegistro, !SemCriacao, true));
}

long CQHArqBuffer::AbreArquivoTexto(CQHArqDynEx* arquivo, const std::string& nome) {
    const std::string caminho = MontaNome(nome);
    // Made with the create flags, then closed and opened again in the real mode, so a reader does
    // not hold on to the writable, write-denying open of the creation.
    if (!SemCriacao && !ArquivoPosix::Existe(caminho)) {
        if (const int e = arquivo->Abre(caminho, kCriaTexto); e != 0) return StatusArquivo(e);
        if (const int e = arquivo->Fecha(); e != 0) return StatusArquivo(e);
    }
    return StatusArquivo(arquivo->Abre(caminho, Modo == 'G' ? kGravaTexto : kLeTexto));
}

long CQHArqBuffer::FechaArquivo(CQHArqEx* arquivo) {
    // Closed even when the flush failed, so no file stays behind on this name.
    const int descarga = Modo == 'G' ? arquivo->Flush() : 0;
    const int fechamento = arquivo->Fecha();
    return StatusArquivo(descarga != 0 ? descarga : fechamento);
}

long CQHArqBuffer::FechaArquivoTexto(CQHArqDynEx* arquivo) {
    const int descarga = Modo == 'G' ? arquivo->Flush() : 0;
    const int fechamento = arquivo->Fecha();
    return StatusArquivo(descarga != 0 ? descarga : fechamento);
}

int CQHArqBuffer::ExisteNomeArquivo(const std::string& nome, int32_t periodo, bool dia) {
    std::string caminho = nome;
    if (periodo != 0) {
        const auto p = static_cast<uint32_t>(periodo);
        caminho = dia ? Arquivos.MontaArquivoDMA(nome, p) : Arquivos.MontaArquivoMA(nome, p);
    }
    return ArquivoPosix::Existe(caminho) ? 1 : 0;
}

int CQHArqBuffer::ExisteNomeArquivoSequencia(const std::string& nome, int32_t sequencia,
                                             uint16_t tamanho) {
    return ArquivoPosix::Existe(Arquivos.MontaArquivoSequencia(nome, sequencia, tamanho)) ? 1 : 0;
}

long CQHArqBuffer::AbreGrupo(std::span<const ArquivoDoGrupo> grupo, bool transferencia) {
    for (const ArquivoDoGrupo& a : grupo) {
        const std::string caminho = (Arquivos.*a.caminho)(Replicado, transferencia);
        const long r = a.registros ? AbreArquivo(a.registros, caminho, a.tamanhoRegistro)
                                   : AbreArquivoTexto(a.textos, caminho);
        // Earlier files stay open on a failure; AbreSelecao closes them through OnFechar.
        if (r < 0) return r;
    }
    return 0;
}

long CQHArqBuffer::FechaGrupo(std::span<const ArquivoDoGrupo> grupo, CQHArqEx* extra) {
    if (Modo == 'G') DescarregaJuntos(grupo, extra);
    // Every file is closed even after a failure: one left open would keep
    // its old name when the buffer is opened for another period.
    long primeiro = 0;
    for (const ArquivoDoGrupo& a : grupo) {
        const long r = a.registros ? FechaArquivo(a.registros) : FechaArquivoTexto(a.textos);
        if (r < 0 && primeiro == 0) primeiro = r;
    }
    return primeiro;
}

void CQHArqBuffer::DescarregaJuntos(std::span<const ArquivoDoGrupo> grupo, CQHArqEx* extra) {
    const size_t n = grupo.size();
    // Slots follow the group's indexes, with extra last: for a group of three, extra is slot 3. A
    // null slot has nothing to write, and causas lines up with it.
    std::vector<ArquivoPosix*> pendentes(n + 1, nullptr);
    size_t quantos = 0;
    for (size_t i = 0; i < n; ++i) {
        const ArquivoDoGrupo& a = grupo[i];
        pendentes[i] = a.registros ? a.registros->ArquivoPendente() : a.textos->ArquivoPendente();
        if (pendentes[i] != nullptr) ++quantos;
    }
    if (extra != nullptr) pendentes[n] = extra->ArquivoPendente();
    if (pendentes[n] != nullptr) ++quantos;
    // With fewer than two files no waits can overlap; the file's own flush does the work.
    if (quantos < 2) return;
    std::vector<int> causas(n + 1, 0);
    sincronizacao::SincronizaJuntos(pendentes, causas);
    // A file whose sync failed stays pending: its own flush at the close
    // tries once more and reports the failure.
    if (pendentes[n] != nullptr && causas[n] == 0) extra->DescargaFeita();
    for (size_t i = 0; i < n; ++i) {
        if (pendentes[i] == nullptr || causas[i] != 0) continue;
        if (grupo[i].registros) {
            grupo[i].registros->DescargaFeita();
        } else {
            grupo[i].textos->DescargaFeita();
        }
    }
}

int CQHArqBuffer::ExisteNoGrupo(std::span<const ArquivoDoGrupo> grupo, uint64_t mascara,
                                int32_t periodo, bool dia, bool transferencia, bool porPeriodo) {
    for (const ArquivoDoGrupo& a : grupo) {
        // The first match in group order decides, not the lowest bit, and later ones are not
        // tested: with mascara 0x3 and entries 0x1, 0x2, only the 0x1 file is looked for.
        if ((mascara & a.bit) == 0) continue;
        const std::string caminho = (Arquivos.*a.caminho)(Replicado, transferencia);
        return porPeriodo ? ExisteNomeArquivo(caminho, periodo, dia)
                          : ExisteNomeArquivo(caminho, 0, false);
    }
    return 0;
}

void CQHArqBuffer::EsqueceJanelas(std::span<const ArquivoDoGrupo> grupo) {
    for (const ArquivoDoGrupo& a : grupo) {
        if (a.registros) a.registros->EsqueceJanela();
    }
}
