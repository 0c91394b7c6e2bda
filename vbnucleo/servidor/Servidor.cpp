#include "vbnucleo/servidor/Servidor.h"

#include <cstring>

#include "plataforma/Registro.h"
#include "plataforma/Relogio.h"
#include "vbnucleo/arquivos/QHArqBuffer.h"
#include "vbnucleo/arquivos/QHControleConversao.h"
#include "vbnucleo/arquivos/QHCopiaAtomica.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"

CServidor::~CServidor() { Finaliza(); }

long CServidor::OnInicializa() {
    _REG_QH_INF_VERSAOPS info{};
    return VerificaConversaoPendente(*this, GetDadosInicializa().GetDados(), &info);
}

long CServidor::VerificaConversaoPendente(const CServidor& servidor,
                                          _REG_QH_INICIALIZAPS inicializa,
                                          _REG_QH_INF_VERSAOPS* info) {
    std::memset(info, 0, sizeof *info);
    CQHDadosInicializa dados;
    dados.CopiarDe(&inicializa);
    // Every start of a server asks this: its folders' settings are read
    // from one look at the settings file.
    const Registro::LeituraUnica leitura;

    CQHControleConversao controle;
    controle.Replicado = servidor.GetBaseLocal();
    const long inicio =
        controle.Inicializa(dados.GetEmpresa(), dados.GetUsuario(), dados.GetNumeroSessao());
    if (inicio < 0) return inicio;
    // Without a company the controller has no folder to check.
    if (!controle.EstaInicializado()) {
        return servidor.GetBaseLocal() ? QH_E_SEM_DIRETORIO_REPLICADO : QH_E_SEM_DIRETORIO_DADOS;
    }

    // A replacement of the base that a crash cut short is finished (or
    // undone) before anything reads it, under the locks that keep writers out.
    {
        CQHArquivos arquivos;
        arquivos.Inicializa(dados.GetEmpresa(), dados.GetUsuario(), dados.GetNumeroSessao());
        const std::string pasta = arquivos.GetDiretorioMarca(servidor.GetBaseLocal());
        if (!pasta.empty() && CQHCopiaAtomica::Pendente(pasta)) {
            if (const int32_t r = CQHCopiaAtomica::RecuperaSobMarcas(pasta); r < 0) return r;
        }
    }
    const long status = controle.VerificaVersao(info);
    if (status < 0) return status;
    if (info->NecessitaConversao == 1) return QH_E_VERSAO_BASE;
    return status;
}

long CServidor::InicializaBuffer(CQHArqBuffer* buffer, bool replicado) const {
    // Re-initialising would clear the flag set here, so start afresh.
    if (buffer->EstaInicializado()) {
        if (const long r = buffer->Finaliza(); r < 0) return r;
    }
    buffer->Replicado = replicado;
    const long r = buffer->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (r < 0) return r;
    // An object with no company has no folder: bare names would land in
    // whatever folder the process runs in.
    if (!buffer->EstaInicializado()) {
        return replicado ? QH_E_SEM_DIRETORIO_REPLICADO : QH_E_SEM_DIRETORIO_DADOS;
    }
    return r;
}

long CServidor::CriaMarca(CQHArqMarca* marca, const CQHArqBuffer& buffer, bool replicado,
                          uint8_t n) {
    return StatusArquivo(marca->CriaMarca(buffer.Arquivos.GetDiretorioMarca(replicado), n));
}

long CServidor::RenovaMarcaArquivos(uint32_t indice, uint8_t n, CQHArqMarca* marca,
                                    CQHArqBuffer* buffer) {
    if (indice == 0 || indice % kIntervaloRenovacao != 0) return 0;
    CQHArqBuffer* const buffers[] = {buffer};
    return RenovaMarca(n, marca, buffers);
}

long CServidor::RenovaMarca(uint8_t n, CQHArqMarca* marca, std::span<CQHArqBuffer* const> buffers) {
    if (marca == nullptr || buffers.empty() || buffers.front() == nullptr) return E_INVALIDARG;

    // A close that fails may have lost buffered records: report it while the
    // lock is still ours rather than write on as if nothing happened.
    long fechamento = 0;
    for (CQHArqBuffer* buffer : buffers) {
        if (buffer == nullptr) continue;
        const long r = buffer->Fechar();
        if (r < 0 && fechamento == 0) fechamento = r;
    }
    if (fechamento < 0) return fechamento;

    marca->LiberaMarca();
    Relogio::Atual().Dorme(kPausaRenovacaoMs);

    // The lock is taken again where the first buffer writes, which is where
    // the operation took it: the replicated base for the one list write that
    // runs on a till, the company's data folder for every other.
    const CQHArqBuffer& primeiro = *buffers.front();
    const std::string pasta = primeiro.Arquivos.GetDiretorioMarca(primeiro.Replicado);
    int32_t codigo = 0;
    for (int tentativa = 0; tentativa < kTentativasRenovacao; ++tentativa) {
        codigo = marca->CriaMarca(pasta, n);
        if (codigo == 0) return 0;
    }
    return StatusArquivo(codigo);
}
