// Start of the master server, the version query and the two files it
// creates on a company's base: the version file and the default shortcuts.
#include "vbnucleo/servidor/ServidorMestre.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/QHControleConversao.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/CodigosErroArquivo.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHTabelaAtalhos.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The engine code of the errno a failed whole-file write left.
long StatusErrno() { return StatusArquivo(ConverteErroArquivo(CausaDeErrno(errno))); }

constexpr uint64_t kBitMestre = 0x1;
constexpr uint64_t kBitVersao = 0x8;
constexpr uint64_t kBitAtalho = 0x10;

// Readies a buffer for the company, user and session of a request rather
// than the object's own (the version query runs on objects not initialised).
long InicializaBufferPara(CQHArqBuffer* buffer, const _REG_QH_INICIALIZAPS& inicializa,
                          bool replicado) {
    CQHDadosInicializa dados;
    dados.CopiarDe(&inicializa);
    buffer->Replicado = replicado;
    const long r =
        buffer->Inicializa(dados.GetEmpresa(), dados.GetUsuario(), dados.GetNumeroSessao());
    if (r < 0) return r;
    if (!buffer->EstaInicializado()) {
        return replicado ? QH_E_SEM_DIRETORIO_REPLICADO : QH_E_SEM_DIRETORIO_DADOS;
    }
    return r;
}

}  // namespace

CServidorMestre::~CServidorMestre() { Finaliza(); }

long CServidorMestre::Inicializa(_REG_QH_INICIALIZAPS inicializa) {
    CQHDadosInicializa dados;
    dados.CopiarDe(&inicializa);
    return CZVInicializador::Inicializa(dados.GetEmpresa(), dados.GetUsuario(),
                                        dados.GetNumeroSessao());
}

long CServidorMestre::OnInicializa() {
    const long versao = CServidor::OnInicializa();
    if (versao < 0 || GetBaseLocal()) return versao;

    CQHArqBufferMestre buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    if (buffer.ExisteArquivo(kBitMestre, 0, false) == 0) return QH_E_SEM_MESTRE;
    if (buffer.ExisteArquivo(kBitVersao, 0, false) == 0) {
        const _REG_QH_INICIALIZAPS inicializa = GetDadosInicializa().GetDados();
        if (const long r = InicializarArquivoVersao(&inicializa); r < 0) return r;
    }
    return InicializarArquivoAtalhos(&buffer);
}

long CServidorMestre::LeVersao(_REG_QH_INICIALIZAPS inicializa, _REG_QH_INF_VERSAOPS* versao) {
    {
        CQHArqBufferMestre buffer;
        if (const long r = InicializaBufferPara(&buffer, inicializa, GetBaseLocal()); r < 0) {
            return r;
        }
        if (buffer.ExisteArquivo(kBitVersao, 0, false) == 0) {
            if (const long r = InicializarArquivoVersao(&inicializa); r < 0) return r;
        }
    }
    const long status = VerificaConversaoPendente(*this, inicializa, versao);
    // A pending conversion is told in the record; only a newer base fails.
    if (status == QH_E_VERSAO_BASE && versao->NecessitaConversao == 1) return 0;
    return status;
}

long CServidorMestre::FazConversao(_REG_QH_INICIALIZAPS inicializa) {
    CQHDadosInicializa dados;
    dados.CopiarDe(&inicializa);
    if (!CodigoEmpresaValido(dados.GetEmpresa())) return E_INVALIDARG;
    CQHControleConversao controle;
    controle.Replicado = GetBaseLocal();
    const long r = controle.Inicializa(dados.GetEmpresa(), dados.GetUsuario(), dados.GetNumeroSessao());
    if (r < 0) return r;
    return controle.FazConversao();
}

long CServidorMestre::FuncaoGenerica(uint32_t, const _REG_QH_FUNCAO_GENERICAPS&,
                                     _REG_QH_FUNCAO_GENERICAPS**) {
    return EstaInicializado() ? E_NOTIMPL : QH_E_NAO_INICIALIZADO;
}

long CServidorMestre::LeVersaoSistema(_REG_QH_VERSAOPS* versao) {
    std::memset(versao, 0, sizeof *versao);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMestre buffer;
    const long inicio = InicializaBuffer(&buffer);
    if (inicio < 0) return inicio;
    if (const long r = buffer.Abrir('L'); r < 0) return r;
    REG_QH_VERSAO registro{};
    if (const int e = buffer.ArqVersao.LeRegistro(0, &registro); e != 0) return StatusArquivo(e);
    static_assert(offsetof(_REG_QH_VERSAOPS, Reservado26) == 26);
    std::memcpy(versao, &registro, 26);
    return inicio;
}

long CServidorMestre::InicializarArquivoVersao(const _REG_QH_INICIALIZAPS* inicializa) {
    if (GetBaseLocal()) return 0;
    CQHArqBufferMestre buffer;
    const long inicio = InicializaBufferPara(&buffer, *inicializa, false);
    if (inicio < 0) return inicio;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, false, MARCA_MESTRE); r < 0) return r;

    // Another start may have written it while we waited for the lock.
    const std::string caminho = buffer.Arquivos.GetArqVersao(false, false);
    if (sistemaarquivos::ArquivoComum(caminho)) return inicio;

    REG_QH_VERSAO registro{};
    registro.DataCriacao = Hoje();
    registro.DataUltimaConversao = registro.DataCriacao;
    registro.VersaoECF = kVersaoBaseDados;
    std::memcpy(&registro.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
    // Written whole or not at all: a half-written version file would make
    // every later start refuse the base.
    if (!gravacao::Grava(
            caminho, std::string_view(reinterpret_cast<const char*>(&registro), sizeof registro))) {
        return StatusErrno();
    }
    CQHArqEx::LimpaMarcaCompartilhada();
    return inicio;
}

long CServidorMestre::InicializarArquivoAtalhos(CQHArqBufferMestre* buffer) {
    if (GetBaseLocal()) return 0;
    const std::string caminho = buffer->Arquivos.GetArqAtalho(false, false);
    auto temRegistro = [&caminho]() {
        int64_t tamanho = 0;
        return sistemaarquivos::TamanhoArquivo(caminho, &tamanho) &&
               tamanho >= 2 * static_cast<int64_t>(kTamanhoRegistroAtalho);
    };
    // A base's shortcuts are never reset by a start.
    if (buffer->ExisteArquivo(kBitAtalho, 0, false) != 0 && temRegistro()) return 0;

    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, *buffer, false, MARCA_MESTRE); r < 0) return r;
    if (temRegistro()) return 0;

    // The whole default table reaches the file at once, after the engine's
    // zeroed header record, so no start can leave it half filled.
    const auto tabela = CQHTabelaAtalhos::GetTabelaPadrao();
    std::string conteudo(kTamanhoRegistroAtalho * (tabela.size() + 1), '\0');
    size_t deslocamento = kTamanhoRegistroAtalho;
    for (const auto& linha : tabela) {
        REG_QH_ATALHO registro{};
        registro.Tela = linha.tela;
        registro.Comando = linha.comando;
        registro.Tecla = linha.tecla;
        registro.Modificador = linha.modificador;
        registro.MostraAtalho = linha.mostraAtalho;
        std::memcpy(conteudo.data() + deslocamento, &registro, sizeof registro);
        deslocamento += sizeof registro;
    }
    if (const long r = buffer->Fechar(); r < 0) return r;
    if (!gravacao::Grava(caminho, conteudo)) return StatusErrno();
    CQHArqEx::LimpaMarcaCompartilhada();
    return 0;
}
