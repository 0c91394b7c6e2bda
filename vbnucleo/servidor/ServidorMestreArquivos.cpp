// The synchronisation's file list, the file transfer by kind of folder and
// the entry to the data-file check.
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "plataforma/ArquivoNaPasta.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/servidor/FabricaCheck.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// A Windows error as the file transfer reports it.
long StatusWindows(int erro) {
    // Keeps the low 16 bits of the Windows code and puts 0x8007 above them, so code 2 becomes
    // 0x80070002. The cast through int32_t keeps the result negative (-2147024894) even where long
    // has 64 bits, which the `r < 0` tests need. An error of 0 would also come out as a failure,
    // so callers test for 0 first.
    const uint32_t codigo = arquivonapasta::ErroWindows(erro);
    return static_cast<int32_t>((codigo & 0xFFFFu) | 0x80070000u);
}

// The folder of a transfer, or the status that refuses it: an unknown kind
// or a name that is not a bare name is E_INVALIDARG, an unconfigured folder
// 0x800407C0.
long PastaDaTransferencia(uint32_t tipo, const std::string& empresa, const std::string& nome,
                          std::string* pasta) {
    // The order decides the status: a bad name is E_INVALIDARG even when the folder is also
    // unconfigured.
    if (!CServidorMestre::GetDiretorioTipoArquivo(tipo, empresa, pasta)) return E_INVALIDARG;
    if (!arquivonapasta::NomeSimples(nome)) return E_INVALIDARG;
    if (pasta->empty()) return QH_E_SEM_DIRETORIO_REPLICADO;
    return 0;
}

// A path without a slash comes back whole; "a/b/QHVERSAO.DAT" gives "QHVERSAO.DAT".
std::string NomeSemPasta(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

}  // namespace

// Gives two different negative answers: false for an unknown kind, and true with an empty path for
// a known kind that has no folder. PastaDaTransferencia turns them into different statuses, so a
// new kind must keep the distinction.
bool CServidorMestre::GetDiretorioTipoArquivo(uint32_t tipo, const std::string& empresa,
                                              std::string* pasta) {
    switch (tipo) {
        case TransfRelatorios:
            *pasta = GetDiretorioRelatorios();
            return true;
        case TransfCadastros:
            *pasta = GetDiretorioCadastros();
            return true;
        case TransfImagens:
            *pasta = GetDiretorioImagens();
            return true;
        // An invalid company code leaves the path empty, so the transfer ends as a missing folder
        // and not as an unknown kind.
        case TransfDadosEmpresa:
            *pasta = CodigoEmpresaValido(empresa) ? GetDiretorioEmpresa(empresa) : std::string();
            return true;
        case TransfInstalacao:
            *pasta = GetPastaInstalacao();
            return true;
        case TransfNFe:
            *pasta = GetDiretorioNFe();
            return true;
        case TransfTemporario:
            // Only the session's company's own folder: another company's
            // reports are out of reach.
            *pasta = GetDiretorioTemporarioEmpresa(empresa);
            return true;
        default:
            pasta->clear();
            return false;
    }
}

// Gathers full paths in a fixed order (compressed group copies, settings files, the printer's day)
// and copies only their bare names to the caller. The list is allocated at the end, when the count
// is known, so a failure in an earlier step returns it empty.
long CServidorMestre::BuscaListaArquivos(const std::string& numeroSerial, uint32_t grupos,
                                         _REG_QH_LISTA_TRANSF_REP_ARQPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;

    std::vector<std::string> caminhos;
    auto acrescentaSeExiste = [&caminhos](const std::string& caminho) {
        // A file that does not exist is left out without failing the call, so the list can be
        // shorter than the set of candidates.
        if (sistemaarquivos::ArquivoComum(caminho)) caminhos.push_back(caminho);
    };

    // Compressed copies of the master data groups asked for.
    CQHControleArqReplicacao replicacao;
    replicacao.SetBaseLocal(GetBaseLocal());
    if (const long r = replicacao.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        r < 0) {
        return r;
    }
    std::vector<std::string> dados;
    replicacao.GetArrayArquivos(grupos, &dados, false);
    const std::string extensao = "." + CQHControleArqReplicacao::GetExtencaoBase();
    for (const std::string& caminho : dados) {
        // Without this test the unsigned subtraction below would wrap and substr would keep the
        // whole path.
        if (caminho.size() < extensao.size()) continue;
        // The extension is cut by its length alone, without comparing it, and the compressed one
        // takes its place: the client table is listed as QHCLIENT.ZVZ.
        acrescentaSeExiste(caminho.substr(0, caminho.size() - extensao.size()) + "." +
                           CQHControleArqReplicacao::GetExtencaoCompressao());
    }

    // The company's settings files.
    CQHArqBufferMestre buffer;
    // The buffer serves only to build paths here; this method does not open its files.
    if (const long r = InicializaBuffer(&buffer, false); r < 0) return r;
    const CQHArquivos& arquivos = buffer.Arquivos;
    for (const std::string& caminho :
         {arquivos.GetArqMestre(false, false), arquivos.GetArqAtalho(false, false),
          arquivos.GetArqMestreFilial(false, false), arquivos.GetArqLimiteDesconto(false, false),
          arquivos.GetArqVersao(false, false), arquivos.GetArqUsuarioPermissao(false, false)}) {
        acrescentaSeExiste(caminho);
    }

    // The files of the printer's last day of movement.
    _REG_QH_CTRL_EMISSOR_ECFPS controle{};
    // A printer without a control record is no error: the date stays 0 and the day's files are
    // skipped.
    if (const long r = LeControleECF(numeroSerial, &controle); r < 0) return r;
    if (controle.DataMovimentacao != 0) {
        // The date is a number in year, month, day order and becomes part of the file names:
        // 20261213 leads to QHCOO20261213.DAT.
        const uint32_t dia = controle.DataMovimentacao;
        acrescentaSeExiste(arquivos.GetArqControleECF(false, false));
        acrescentaSeExiste(arquivos.MontaArquivoDMA(arquivos.GetArqControleCOO(false, false), dia));
        std::vector<std::string> cupons;
        arquivos.GetListaArqCupom(&cupons, false);
        for (const std::string& prefixo : cupons) {
            acrescentaSeExiste(arquivos.MontaArquivoDMA(prefixo, dia));
        }
    }

    if (const long r = AlocaLista(lista, static_cast<uint32_t>(caminhos.size())); r < 0) return r;
    for (size_t i = 0; i < caminhos.size(); ++i) {
        const std::string nome = NomeSemPasta(caminhos[i]);
        CopiaTexto(lista->Lista[i].NomeArquivo, sizeof lista->Lista[i].NomeArquivo, nome.c_str(),
                   nome.size());
    }
    return 0;
}

long CServidorMestre::QHFileTransfer_Write(uint32_t tipo, const std::string& nome, uint32_t flags,
                                           const std::vector<uint8_t>& dados) {
    // Nothing is ever written into the installation folder.
    if (tipo == TransfInstalacao) return E_INVALIDARG;
    std::string pasta;
    if (const long r = PastaDaTransferencia(tipo, GetEmpresa(), nome, &pasta); r < 0) return r;
    // Runs after the name and kind were accepted, so a refused transfer creates no folder. errno
    // has to be read before another call can change it.
    if ((flags & kTransfCriaPasta) != 0 && !sistemaarquivos::CriaPastas(pasta, 0755)) {
        return StatusWindows(errno);
    }
    // The new content replaces the file whole; an existing file stays as it
    // was unless replacing was asked for.
    const int erro = arquivonapasta::Grava(pasta, nome, dados, (flags & kTransfSubstitui) != 0);
    return erro == 0 ? 0 : StatusWindows(erro);
}

long CServidorMestre::QHFileTransfer_Read(uint32_t tipo, const std::string& nome, uint32_t,
                                          std::vector<uint8_t>* dados) {
    // Cleared before the checks, so a refused read does not hand back the content of an earlier
    // one.
    dados->clear();
    std::string pasta;
    if (const long r = PastaDaTransferencia(tipo, GetEmpresa(), nome, &pasta); r < 0) return r;
    const int erro = arquivonapasta::Le(pasta, nome, dados);
    return erro == 0 ? 0 : StatusWindows(erro);
}

// Unlike writing, deleting accepts the installation folder; the kind and the name go through the
// same checks as in the other transfers.
long CServidorMestre::QHFileTransfer_Delete(uint32_t tipo, const std::string& nome, uint32_t) {
    std::string pasta;
    if (const long r = PastaDaTransferencia(tipo, GetEmpresa(), nome, &pasta); r < 0) return r;
    const int erro = arquivonapasta::Remove(pasta, nome);
    return erro == 0 ? 0 : StatusWindows(erro);
}

long CServidorMestre::ExecutaCheck(const _REG_QH_FILTRO_CHECKPS& filtro,
                                   _REG_QH_LISTA_TIPO_MENSAGEMPS* mensagens) {
    mensagens->Quantidade = 0;
    mensagens->Lista = nullptr;
    // The values are matched to the fields of Pedido by position, so their order here must follow
    // its declaration.
    const CFabricaCheck::Pedido pedido{GetConexoes(), GetBaseLocal(), GetEmpresa(), GetUsuario(),
                                       GetNumeroSessao()};
    return CFabricaCheck::Executa(pedido, filtro, mensagens);
}
