#pragma once
// CQHControleSincronizacao: keeps a till's replicated local base in step with
// the server. It owns the replication control record ("QHCTRREP.DAT"), keeps
// the transfer control file ("QHCTRTRF.BLQ") of the downloads staged in the
// transfer folder, downloads the local base (at once or staged, moved in
// later between sales), uploads the movements not yet sent and retires a
// till's local base. Every object of the process and every process of the
// machine share the files and the transfer lock (folder lock 10 of the
// transfer folder); each thread uses its own controller. No screen here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/ZVInicializador.h"
#include "vbtelas/cadastros/RegCtrlSincronizacao.h"

class CQHBaseParaRotinas;
class CQHBufferDados;
class CQHArqMarca;
class CQHDadosEmissorECF;

class CQHControleSincronizacao : public CZVInicializador {
public:
    // Statuses of the transfer control file.
    static constexpr uint8_t kStatusNenhum = 0;    // no file
    static constexpr uint8_t kStatusBaixando = 1;  // a download is filling the transfer folder
    static constexpr uint8_t kStatusPronto = 2;    // staged, ready to be copied in
    static constexpr uint8_t kStatusFalha = 3;     // the last step failed (code set)
    static constexpr uint8_t kStatusCopiando = 4;  // being copied into the local base
    static constexpr uint8_t kStatusCopiado = 5;

    static constexpr uint8_t kMarcaTransferencia = 10;
    static constexpr HRESULT kFacilidadeArquivo = static_cast<HRESULT>(0x80040000u);
    // A download refused while another is marked in progress (status 1 or 4).
    static constexpr HRESULT kTransferenciaEmAndamento = static_cast<HRESULT>(0x800408AFu);
    // A compressed copy that cannot be inflated or removed.
    static constexpr HRESULT kFalhaDescompactacao = static_cast<HRESULT>(0x800407D5u);
    // A copy into the local base that failed (engine's generic failure).
    static constexpr HRESULT kFalhaCopiaBaseLocal = static_cast<HRESULT>(0x80040000u | 16144);
    // A download that a dead process left marked in progress.
    static constexpr HRESULT kTransferenciaInterrompida = static_cast<HRESULT>(0x80004004u);
    // Flags of an upload's report to the server; bit 30 is never a data group.
    static constexpr uint32_t kFlagsEnvioMovimento = 0x40000000;
    static constexpr uint32_t kMascaraGrupos = 0xBFFFFFFF;

    static constexpr const char* kArquivoControleReplicacao = "QHCTRREP.DAT";
    static constexpr const char* kArquivoControleTransferencia = "QHCTRTRF.BLQ";
    static constexpr const char* kArquivoLogoFilial = "QHLogo.bmp";
    // Suffix of the copies that wait for their rename into the local base.
    static constexpr const char* kSufixoCopia = ".sinc";
    // In the transfer folder, from the last copy's write to the status 5:
    // the names of the files being renamed into the local base.
    static constexpr const char* kArquivoRenomeacao = "QHCTRREN.BLQ";
    // Answers of ConcluirTransferenciaInterrompida.
    static constexpr long kTransferenciaConcluida = 1;
    static constexpr long kTransferenciaDesfeita = 2;

    // Makes the data object of the local base (true) or of the server
    // (false), not initialised; null when none can be made.
    using FabricaObjetoDados = std::function<std::unique_ptr<CQHBaseParaRotinas>(bool local)>;
    // Told before (true) and after (false) the renames that replace files of
    // the local base, so the till can close or refresh what it holds open.
    using AvisoTrocaArquivos = std::function<void(bool antes)>;

    CQHControleSincronizacao();
    CQHControleSincronizacao(const CQHControleSincronizacao& outro);
    CQHControleSincronizacao& operator=(const CQHControleSincronizacao& outro);
    ~CQHControleSincronizacao() override;

    // The default makes CQHBaseParaRotinas with SetBaseLocal(local); an empty
    // function restores it.
    void SetFabricaObjetoDados(FabricaObjetoDados fabrica);
    void SetAvisoTrocaArquivos(AvisoTrocaArquivos aviso) { m_avisoTroca = std::move(aviso); }

    // --- Control files ---
    bool ExisteDadosReplicacao() const;
    // The record's serial number equals serie, ignoring case, over 30 characters.
    bool ArquivoControleValido(const std::string& serie) const;
    // 0; 16021 for an empty or short file; an engine code OR 0x80040000.
    long LerArquivoControle();
    long GravarArquivoReplicacao();
    REG_QH_CTRL_REPLICADO& GetRegCtrlReplicado() { return m_regCtrlReplicado; }
    const REG_QH_CTRL_REPLICADO& GetRegCtrlReplicado() const { return m_regCtrlReplicado; }
    // The record's texts; the company may fill all 50 bytes.
    static std::string LeEmpresaControle(const REG_QH_CTRL_REPLICADO& registro);
    static void GravaEmpresaControle(REG_QH_CTRL_REPLICADO* registro, const std::string& empresa);
    static std::string LeSerialControle(const REG_QH_CTRL_REPLICADO& registro);
    static void GravaSerialControle(REG_QH_CTRL_REPLICADO* registro, const std::string& serie);

    std::string GetNomeArquivoLogoFilial() const;
    // Folders of the local base and of its staged downloads (created when missing).
    static std::string GetPastaReplicado();
    static std::string GetPastaTransferencia();
    // The status byte of the transfer control file (0 when missing or
    // unreadable), its record copied into registro when one is given.
    uint8_t GetStatusControleTransferencia(REG_QH_CTRL_TRANSFERENCIA* registro = nullptr) const;

    // --- Download ---
    // Interactive (segundoPlano false): the local base is replaced before it
    // returns. Background: the files wait in the transfer folder (status 2).
    // 0 or a positive status on success, negative on failure (status 3).
    long GetBaseLocalFromServidor(const std::string& serie, uint32_t grupos, bool segundoPlano);
    // Moves a staged download into the local base: 1 done, 0 not done (no
    // staged download, or the copy failed), negative when the lock or the
    // control file failed.
    long VerificarAtualizacaoAutomaticaBaseLocal();
    // At a worker's start: a download marked in progress (status 1) that no
    // thread runs was cut short by a process that died; its staged files go
    // and the status becomes 3, so later downloads can run. 1 when reset, 0
    // when there was nothing to do, negative when the lock failed.
    long ReiniciarTransferenciaInterrompida();
    // At the till's start, before its local base is opened: a copy into the
    // local base (status 4) that a dead process left. Cut among its renames,
    // the renames are finished from the staged copies and the status becomes
    // 5 (kTransferenciaConcluida); cut before them, the copies go, the base
    // stays as it was and the status becomes 3 (kTransferenciaDesfeita). 0
    // when there was nothing to do, negative when the lock, the list or a
    // rename failed (the status stays 4 and the next start tries again).
    long ConcluirTransferenciaInterrompida();

    // --- Upload, pending check and close-down ---
    // 0 when nothing waits or everything went; otherwise the status that
    // stopped it (the data objects' start, or a kind's write or mark), or
    // the lost server that the upload's report met.
    long SetBaseServidorFromLocal(const std::string& serie);
    // Coupons, cash movements, withdrawn cheques and the COO log only.
    long ExisteSincronizacaoPendente(bool* pendente);
    // How long the oldest coupon not yet sent has waited, in seconds since
    // its store in the local base by this machine's clock: 1 when a coupon
    // waits, 0 when none, negative when the local base cannot be read.
    long EsperaCupomMaisAntigo(uint32_t* segundos);
    bool ExecutaEncerramentoECF(const CQHDadosEmissorECF& emissor);
    bool ForcarEncerramentoECF();

    static bool PodeAtualizarArquivoDados(const std::string& caminho);
    // A file name a server may hand over: [A-Za-z0-9_]{1,64} with ".DAT" or ".ZVZ".
    static bool NomeArquivoServidorValido(const std::string& nome);

protected:
    long OnInicializa() override { return 0; }
    long OnFinaliza() override { return 0; }

private:
    enum class Pendencias { Quatro, Seis };

    std::unique_ptr<CQHBaseParaRotinas> CriaObjetoDados(bool local) const;
    std::string GetArqCtrlReplicacao() const;
    std::string GetArqCtrlTransferencia() const;

    long TomaMarca(CQHArqMarca* marca, const char* rotina) const;
    long IniciarControleTransferencia(const std::string& serie, uint32_t grupos);
    long AlterarStatusControleTransferencia(uint8_t status, long codigo, bool trava);
    long SetErroControleTransferencia(long codigo);
    long FalhaDownload(long codigo);
    long TransferirLogoFilial(CQHBaseParaRotinas* servidor, const std::string& serie);
    // 0, or negative with the control file at 3 (failure before any rename)
    // or left at 4 (a rename failed).
    long TransferirTodosArquivos(const std::string& origem, const std::string& destino, bool trava);
    // The staged copies of nomes still in destino renamed over their files.
    long RenomeiaCopias(const std::vector<std::string>& nomes, const std::string& destino);
    // After the renames: the staged files and the list go, the status is 5.
    long ConcluiRenomeacao();
    std::string GetArqRenomeacao() const;
    bool DeletarTodosArquivosTransferencia();
    bool DeletarArquivoControleTransferencia();
    // The server's answer to the report.
    long InformaSincronizacao(CQHBaseParaRotinas* servidor, uint32_t flags, uint32_t data,
                              const std::string& serie);

    long VerificaPendencias(Pendencias quais, bool* pendente);
    void DeletarListaArquivos(const std::vector<std::string>& lista);
    bool DeletarTodosArquivos();

    REG_QH_CTRL_REPLICADO m_regCtrlReplicado{};
    FabricaObjetoDados m_fabrica;
    AvisoTrocaArquivos m_avisoTroca;
};
